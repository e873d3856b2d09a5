// Reading a text that another program's window shows, as a user would copy
// it: the keyboard goes from Tab stop to Tab stop of the window and copies at
// each (Ctrl+A, Ctrl+C) until it has copied the text sought. A text field, a
// multi-line log or a message box's selectable label all copy this way; a
// button copies nothing.
#pragma once

#include "x_clipboard.h"
#include "x_keyboard.h"

#include <functional>
#include <optional>
#include <string>

// The first text copied in the window titled `title` that `sought` accepts,
// starting at the window's focus and going on by Tab, twice around a window
// of up to a dozen stops; nothing when no stop gave such a text.
std::optional<std::string> CopyAtTabStops(XKeyboard& keyboard, XClipboard& clipboard, const std::string& title,
                                          const std::function<bool(const std::string&)>& sought);
