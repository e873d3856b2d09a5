// The text of an open-failure box: the program's words, then the link's lines.
#include "OpenFailureBox.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenFailureBoxText, LinesFollowTheTextAfterABlankLine)
{
    EXPECT_EQ(WithOpenFailureLines("Interface could not be opend!", "Port: COM7\nReason: Is a directory"),
              "Interface could not be opend!\n\nPort: COM7\nReason: Is a directory");
    EXPECT_EQ(WithOpenFailureLines("Interface could not be opend!", ""), "Interface could not be opend!");
}

}  // namespace
