// Reading the text another program's window shows, as a user would take it:
// the test empties the X clipboard, has the program copy (Ctrl+C in the
// focused control, typed through XKeyboard) and pastes the CLIPBOARD
// selection into a window of its own. The product needs no hook for it.
//
// Texts are read in one piece: a program hands over a very large text
// (hundreds of kilobytes) in parts, which this reader does not take.
#pragma once

#include <chrono>
#include <optional>
#include <string>

class XClipboard {
public:
    explicit XClipboard(const std::string& display);  // such as ":5"
    ~XClipboard();
    XClipboard(const XClipboard&) = delete;
    XClipboard& operator=(const XClipboard&) = delete;

    // False when there is no display.
    bool Usable() const;

    // Leaves the clipboard without owner, so that only a copy made after
    // this call is read.
    void Clear();

    // The text copied since Clear(), in UTF-8, once a program owns the
    // clipboard and hands its text over within `timeout`; nothing when no
    // copy came or its owner refused the text.
    std::optional<std::string> CopiedText(std::chrono::milliseconds timeout);

private:
    struct Impl;
    Impl* m_impl;
};
