// The options the toolkit (GTK 3) takes from a program's command line itself,
// so that the program's own reading can pass over them before the toolkit
// starts. GTK reads them as GLib does: "--name=VALUE" or "--name VALUE", where
// VALUE is the next argument whatever it begins with; none after "--".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ToolkitOptionUse {
    std::size_t arguments = 0;  // how many arguments from the one looked at; 0: not the toolkit's
    bool missingValue = false;  // an option that takes a value stands last, without one
};

// Whether args[at] is one of the options of gtk_init on GTK 3.24 (its own and
// GDK's on X11), and how many arguments it spans.
ToolkitOptionUse ToolkitOptionAt(const std::vector<std::string>& args, std::size_t at);
