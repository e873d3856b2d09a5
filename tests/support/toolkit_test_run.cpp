#include "toolkit_test_run.h"

#include "display_trouble.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Toolkit warnings would pop up message boxes of their own; keep them on the
// error stream where a failing test shows them.
class StderrLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override
    {
        fprintf(stderr, "wx: %s\n", static_cast<const char*>(msg.utf8_str()));
    }
};

// The display may turn a test program away for a while (a server that has
// as many clients as it takes, one not yet up): the start is tried again,
// after a pause that doubles each time, before the tests give up. Each
// failure says why: the toolkit's words, then what opening the display gives.
constexpr int kStartAttempts = 5;
constexpr std::chrono::milliseconds kFirstPause(500);

bool StartToolkit(int argc, char** argv)
{
    std::chrono::milliseconds pause = kFirstPause;
    for (int attempt = 1;; ++attempt) {
        // A failed start deletes the application object.
        wxApp::SetInstance(new TestApp);
        if (wxEntryStart(argc, argv))
            return true;
        // A failed start keeps the stock lists and colour names it made; the next makes its own.
        wxDeleteStockLists();
        wxDELETE(wxTheColourDatabase);
        const std::string trouble = DisplayTrouble();
        fprintf(stderr, "cannot start the toolkit (attempt %d of %d): %s\n", attempt, kStartAttempts,
                trouble.empty() ? "the display opens now" : trouble.c_str());
        if (attempt == kStartAttempts)
            return false;
        std::this_thread::sleep_for(pause);
        pause *= 2;
    }
}

}  // namespace

int RunTestsWithToolkit(int argc, char** argv)
{
    // Before the start, so that the toolkit's own words on a failed start are seen.
    delete wxLog::SetActiveTarget(new StderrLog);
    if (!StartToolkit(argc, argv)) {
        delete wxLog::SetActiveTarget(nullptr);
        return 2;
    }
    wxInitAllImageHandlers();
    wxTheApp->CallOnInit();
    int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
