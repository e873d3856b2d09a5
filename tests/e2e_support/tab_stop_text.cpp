#include "tab_stop_text.h"

#include <chrono>

std::optional<std::string> CopyAtTabStops(XKeyboard& keyboard, XClipboard& clipboard, const std::string& title,
                                          const std::function<bool(const std::string&)>& sought)
{
    if (!keyboard.FocusWindow(title))
        return std::nullopt;
    // A stop that copies nothing costs this wait. A copy that comes later
    // than that is refused by the X server once the clipboard was cleared
    // for the next stop, so no text is taken for another stop's.
    constexpr auto kCopyWithin = std::chrono::milliseconds(1500);
    constexpr int kStops = 24;
    for (int stop = 0; stop < kStops; ++stop) {
        if (stop > 0)
            keyboard.Press("Tab");
        clipboard.Clear();
        keyboard.Press("a", XKeyboard::kControl);
        keyboard.Press("c", XKeyboard::kControl);
        const std::optional<std::string> text = clipboard.CopiedText(kCopyWithin);
        if (text && sought(*text))
            return text;
    }
    return std::nullopt;
}
