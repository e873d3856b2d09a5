// Each real program, started on an X display of its own, gives its main window
// its own icon in every size the desktop's icon theme gets: the pictures the
// desktop reads from the window are the PNG files rendered from the program's
// SVG, which the install puts in the theme.
#include "case_name.h"
#include "child_process.h"
#include "poll_wait.h"
#include "private_display.h"
#include "temp_folder.h"
#include "x_window_icon.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct ProgramCase {
    const char* name;
    const char* binary;
    const char* windowTitle;
};

void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << c.name;
}

const ProgramCase kPrograms[] = {
    {"tunedesk", TUNEDESK_BINARY, "Velkor Tunedesk"},
    {"flashpad", FLASHPAD_BINARY, "FW-Updater"},
};

const std::vector<int> kThemeSizes = {ICON_SIZES};

// Where the window's picture and the PNG file differ by more than rounding:
// colours are compared as the desktop blends them (weighted by their alpha),
// since a toolkit may keep them premultiplied.
std::string FirstDifference(const WindowIconPicture& picture, const wxImage& png)
{
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t argb = picture.argb[static_cast<size_t>(y) * picture.width + x];
            const int alpha = static_cast<int>(argb >> 24);
            const int pngAlpha = png.HasAlpha() ? png.GetAlpha(x, y) : 255;
            const int channels[3][2] = {{static_cast<int>((argb >> 16) & 0xff), png.GetRed(x, y)},
                                        {static_cast<int>((argb >> 8) & 0xff), png.GetGreen(x, y)},
                                        {static_cast<int>(argb & 0xff), png.GetBlue(x, y)}};
            bool differs = std::abs(alpha - pngAlpha) > 2;
            for (const auto& channel : channels)
                differs = differs || std::abs(channel[0] * alpha - channel[1] * pngAlpha) > 2 * 255;
            if (differs) {
                char text[96];
                std::snprintf(text, sizeof text, "at (%d, %d): window 0x%08x, file rgb %d,%d,%d alpha %d", x, y,
                              static_cast<unsigned>(argb), png.GetRed(x, y), png.GetGreen(x, y), png.GetBlue(x, y),
                              pngAlpha);
                return text;
            }
        }
    }
    return "";
}

class WindowIcon : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(WindowIcon, IsTheProgramsOwnIconInEveryThemeSize)
{
    const ProgramCase& program = GetParam();
    TempWorkingFolder folder;
    PrivateDisplay display(folder);
    if (display.Name().empty())
        GTEST_SKIP() << "Xvfb could not start: " << ReadWholeFile(folder.File("xvfb.err"));
    ChildProcess running({program.binary}, {"DISPLAY=" + display.Name()}, folder.File("out.txt"),
                         folder.File("err.txt"));
    ASSERT_TRUE(running.Started());
    std::vector<WindowIconPicture> pictures;
    ASSERT_TRUE(WaitUntil(
        [&] {
            pictures = ReadWindowIcon(display.Name(), program.windowTitle);
            return !pictures.empty();
        },
        30s))
        << "no window \"" << program.windowTitle << "\" with an icon on " << display.Name()
        << "; the program wrote: " << ReadWholeFile(folder.File("err.txt"))
        << "; the display server wrote: " << ReadWholeFile(folder.File("xvfb.err"));

    std::vector<int> sizes;
    for (const WindowIconPicture& picture : pictures) {
        EXPECT_EQ(picture.width, picture.height);
        sizes.push_back(picture.width);
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, kThemeSizes);

    for (const WindowIconPicture& picture : pictures) {
        const std::string file = std::string(ICON_PNG_DIR) + "/" + program.name + "/" +
                                 std::to_string(picture.width) + ".png";
        wxImage png;
        ASSERT_TRUE(png.LoadFile(file, wxBITMAP_TYPE_PNG)) << file;
        ASSERT_EQ(png.GetWidth(), picture.width) << file;
        ASSERT_EQ(png.GetHeight(), picture.height) << file;
        EXPECT_EQ(FirstDifference(picture, png), "") << "the window's icon differs from " << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowIcon, ::testing::ValuesIn(kPrograms), CaseName());

}  // namespace
