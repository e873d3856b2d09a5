#include "ToolkitOptions.h"

namespace {

struct ToolkitOption {
    const char* name;  // without the leading "--"
    bool takesValue;
};

// As gtk_get_option_group lists them. GTK's --gtk-debug and --gdk-debug exist
// only in its debug builds, and GTK 2's --sync is gone.
constexpr ToolkitOption kToolkitOptions[] = {
    {"display", true}, {"class", true}, {"name", true}, {"gtk-module", true}, {"g-fatal-warnings", false},
};

}  // namespace

ToolkitOptionUse ToolkitOptionAt(const std::vector<std::string>& args, std::size_t at)
{
    const std::string& arg = args[at];
    ToolkitOptionUse use;
    if (arg.compare(0, 2, "--") != 0)
        return use;
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    for (const ToolkitOption& option : kToolkitOptions) {
        if (name != option.name)
            continue;
        // GLib takes "--flag=VALUE" for an option without a value too, and ignores the value.
        if (!option.takesValue || equals != std::string::npos) {
            use.arguments = 1;
        } else if (at + 1 < args.size()) {
            use.arguments = 2;
        } else {
            use.arguments = 1;
            use.missingValue = true;
        }
        break;
    }
    return use;
}
