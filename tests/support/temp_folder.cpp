/*
 * Makes a uniquely named folder under the system temp directory and moves the working directory
 * into it; destruction moves back and removes the folder with all it holds, and the two helpers
 * read and write a file's bytes unchanged.
 */
#include "temp_folder.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

TempWorkingFolder::TempWorkingFolder()
{
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf))
        m_previous = buf;
    std::string pattern = (std::filesystem::temp_directory_path() / "escdesk-test-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so the pattern string itself becomes the
    // folder's path; any failure here or in chdir aborts the whole run.
    if (!mkdtemp(pattern.data()))
        abort();
    m_path = pattern;
    if (chdir(m_path.c_str()) != 0)
        abort();
}

TempWorkingFolder::~TempWorkingFolder()
{
    if (!m_previous.empty() && chdir(m_previous.c_str()) != 0)
        abort();
    std::error_code ec;
    // The error-code form of remove_all keeps a removal failure from throwing out of the
    // destructor.
    std::filesystem::remove_all(m_path, ec);
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
