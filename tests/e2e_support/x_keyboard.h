// Typing into another program's window on the X display, as a user would:
// XTest key events to the top-level window with a given title. The XTest
// library is loaded at run time; its development files need not be installed.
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

    // Modifier keys held while a key is pressed; combine with |.
    enum Modifier : unsigned { kNone = 0, kControl = 1, kShift = 2, kAlt = 4 };

    // Presses and releases a key given by its X keysym name ("Tab",
    // "Return", "space", "q"), with the given modifiers held.
    void Press(const std::string& keysymName, unsigned modifiers = kNone);

private:
    struct Impl;
    Impl* m_impl;
};
