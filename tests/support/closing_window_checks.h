// What a window that closes once its parameter write has ended must show
// meanwhile: the write's progress, and no control or menu that takes input;
// and a close that comes when a job's results wait in the queue.
#pragma once

#include "event_pump.h"
#include "poll_wait.h"

#include <gtest/gtest.h>
#include <wx/window.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

// Expects every control in `inputs` and every menu of `menus`, items (and so
// their shortcuts) included, disabled, and every control in `progress` enabled.
void ExpectShowsProgressOnly(const std::vector<wxWindow*>& progress, const std::vector<wxWindow*>& inputs,
                             wxMenuBar* menus);

// Waits, handling no event, until the worker of `window` has ended, so that
// its results wait in the queue; then closes the window and handles events
// until it is gone.
template <class Window>
void CloseWithTheResultsQueued(Window* window)
{
    ASSERT_TRUE(WaitUntil([&] { return !window->IsWorkerRunning(); }, std::chrono::milliseconds(kMustHappenWithinMs)));
    wxWeakRef<wxWindow> alive(window);
    window->Close();
    ASSERT_TRUE(PumpUntil([&] { return !alive; }));
}

// Watches, while it lives, controls and menus that must stay disabled: at
// every event the window thread handles (those of modal boxes included) it
// notes the ones that are enabled. A handler that enables one is seen at the
// next event at the latest. Controls and menus that are gone are skipped.
class EnabledInputWatch : public wxEventFilter {
public:
    EnabledInputWatch(const std::vector<wxWindow*>& inputs, wxMenuBar* menus);
    ~EnabledInputWatch() override;

    // What was seen enabled, each once: a control's name and label, or a
    // menu item's label.
    const std::vector<std::string>& SeenEnabled() const { return m_seen; }

    int FilterEvent(wxEvent& event) override;

private:
    void Note(const wxString& what);

    std::vector<wxWeakRef<wxWindow>> m_inputs;
    wxWeakRef<wxWindow> m_menus;
    std::vector<std::string> m_seen;
};
