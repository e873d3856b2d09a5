# Writes the C++ source that holds a program's rendered icon files as data:
# `frame_icon_pngs` of resources.h.
#
#   cmake -DPROGRAM=name -DOUTPUT=file.cpp -DPNGS="a.png;b.png" -P embed_icon_pngs.cmake

string(REPEAT "0x..," 16 line)
set(arrays "")
set(entries "")
set(index 0)
foreach(png ${PNGS})
  file(READ "${png}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  get_filename_component(name "${png}" NAME)
  string(APPEND arrays "// ${name}\nconst unsigned char png${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {png${index}, sizeof png${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.new"
"// Made at build time from ${PROGRAM}.svg (resources/embed_icon_pngs.cmake).
#include \"resources.h\"

namespace {

${arrays}
}  // namespace

const IconPng frame_icon_pngs[] = {
${entries}};
const std::size_t frame_icon_png_count = sizeof frame_icon_pngs / sizeof frame_icon_pngs[0];
")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
