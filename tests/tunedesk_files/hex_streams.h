// Memory streams for the Intel HEX reader and writer.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Runs write(FILE*) on a memory stream and returns what it wrote.
template <typename Write>
std::string WrittenText(Write write)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&buffer, &size);
    write(file);
    std::fclose(file);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// A read stream over text (which must outlive it); close with fclose.
inline FILE* TextStream(const std::string& text)
{
    static char empty[1];
    if (text.empty())
        return fmemopen(empty, 0, "r");
    return fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}
