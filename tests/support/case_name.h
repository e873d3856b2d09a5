// Names the cases of a parameterised table after their `name` field, so that
// a failing case shows what it is about rather than its position.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};

// Names the cases after their `what` field, a short description in words:
// "end of file without end record" becomes EndOfFileWithoutEndRecord.
struct CaseNameFromWhat {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        std::string name;
        bool wordStart = true;
        for (const char* c = info.param.what; *c; ++c) {
            const unsigned char ch = static_cast<unsigned char>(*c);
            if (!std::isalnum(ch)) {
                wordStart = true;
                continue;
            }
            name += wordStart ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
            wordStart = false;
        }
        return name;
    }
};
