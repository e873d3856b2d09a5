# For the install-time scripts: `dir` as an absolute path, taken as it is or
# below the install prefix, which is known only then.
function(absolute_in_prefix out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
