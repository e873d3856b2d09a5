#include "tunedesk_window_fixture.h"

#include "event_pump.h"
#include "user_actions.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <cstring>

EEConfig_tag PlausibleRecord(uint8_t programmedMode)
{
    EEConfig_tag r;
    std::memset(&r, 0, sizeof r);
    r.Id = 0xFA;
    r.StickRange = 1000;
    r.StickZero = 1100;
    r.CurrentGain = 100;
    r.BrakePwm = 7;
    r.BrakeLimit = 9;
    r.KMotor = 3;
    r.KMotorExt = 1;
    r.ProgrammedMode = programmedMode;
    r.CRC = 0xC0C0;
    return r;
}

EEConfig_tag OtherRecord()
{
    EEConfig_tag r = PlausibleRecord(0x75);
    r.StickRange = 1500;
    r.BrakePwm = 33;
    r.Signature = 0x1357;
    return r;
}

bool SameRecord(const EEConfig_tag& a, const EEConfig_tag& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

WindowTest::WindowTest()
{
    window = new TunedeskProbe;
    window->Show();
    PumpEvents();
}

WindowTest::~WindowTest()
{
    answers.onDialog = nullptr;
    window->Destroy();
    PumpEvents();
}

void WindowTest::ShowRecord(const EEConfig_tag& record)
{
    window->ShowRecord(record);
    answers.Clear();
}

void WindowTest::ChooseMode(int item)
{
    Choose(window->m_radioBoxModeSetting, item);
}

void WindowTest::ChooseFileNext(const std::string& path, std::function<void()> afterChoosing)
{
    answers.onDialog = [this, path, afterChoosing](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files)
            return -1;
        ++fileDialogs;
        fileDialogTitle = files->GetMessage();
        fileDialogWildcard = files->GetWildcard();
        fileDialogStyle = files->GetWindowStyle();
        // The toolkit's chooser takes the path over asynchronously.
        const wxString wanted = wxString::FromUTF8(path);
        files->SetPath(wanted);
        EXPECT_TRUE(PumpUntil([&] { return files->GetPath() == wanted; }))
            << "the file dialog did not take " << path;
        if (afterChoosing)
            afterChoosing();
        return int(wxID_OK);
    };
}

void WindowTest::CancelFileNext()
{
    answers.onDialog = [this](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files)
            return -1;
        ++fileDialogs;
        fileDialogTitle = files->GetMessage();
        fileDialogWildcard = files->GetWildcard();
        fileDialogStyle = files->GetWindowStyle();
        return int(wxID_CANCEL);
    };
}

bool WindowTest::PagesEnabled() const
{
    return window->m_panelGeneral->IsEnabled() && window->m_panelAdvanced->IsEnabled() &&
           window->m_panelLog->IsEnabled() && window->m_panelSpecial->IsEnabled();
}

std::vector<ShownDialog> WindowTest::MessageBoxes() const
{
    std::vector<ShownDialog> boxes;
    for (const ShownDialog& shown : answers.Shown())
        if (!shown.message.empty())
            boxes.push_back(shown);
    return boxes;
}
