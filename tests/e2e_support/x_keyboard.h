// Typing into another program's window on the X display, as a user would:
// XTest key events to the top-level window with a given title.
#pragma once

#include <string>

class XKeyboard {
public:
    explicit XKeyboard(const std::string& display);  // such as ":5"
    ~XKeyboard();
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    // False when there is no display or the XTest extension is missing.
    bool Usable() const;

    // Gives the keyboard focus to the mapped top-level window titled `title`;
    // false while there is none.
    bool FocusWindow(const std::string& title);

    // Presses and releases a key given by its X keysym name ("Tab",
    // "Return", "space", "q"), with Control held when asked.
    void Press(const std::string& keysymName, bool control = false);

private:
    struct Impl;
    Impl* m_impl;
};
