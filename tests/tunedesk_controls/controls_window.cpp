/*
 * Builds the window the control tests use, shown and with every page enabled. Compares two
 * readings of its controls by walking the window's binding table and naming each bound value that
 * differs.
 */
#include "controls_window.h"

#include "ControlTable.h"

WindowPtr MakeWindow()
{
    WindowPtr window(new TunedeskProbe);
    window->EnableAllPanels(true);
    // Message boxes take the window as their parent only when it is shown.
    window->Show();
    return window;
}

// The result lists names in the table's order, followed by accuType. An empty result means the two
// readings agree.
std::vector<std::string> DifferingControlValues(const Velkor_ConfigMainFrame& frame, const ControlValues& a,
                                                const ControlValues& b)
{
    const ControlTable t(frame);
    std::vector<std::string> names;
    auto compare = [&](const auto& bindings) {
        for (const auto& bound : bindings)
            if (a.*bound.value != b.*bound.value)
                names.push_back(bound.name);
    };
    compare(t.texts);
    compare(t.labels);
    compare(t.spins);
    compare(t.sliders);
    compare(t.choices);
    compare(t.radioBoxes);
    compare(t.checkBoxes);
    compare(t.enabled);
    for (const auto& h : t.hundredths) {
        // Each hundredths pair is compared on its value and its range minimum; a differing minimum
        // is reported as the name plus "Min".
        if (a.*h.value != b.*h.value)
            names.push_back(h.name);
        if (a.*h.rangeMin != b.*h.rangeMin)
            names.push_back(std::string(h.name) + "Min");
    }
    if (a.accuType != b.accuType)
        names.push_back("accuType");
    return names;
}
