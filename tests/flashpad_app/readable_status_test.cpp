// The progress log and the version fields as the toolkit draws them: their
// text readable on every status colour, also while they are disabled, and the
// whole log on the colour of the moment, whatever colour its lines came in.
#include "case_name.h"
#include "app_fixture.h"
#include "rendered_contrast.h"

#include "sim_firmware.h"
#include "StatusColours.h"

#include <functional>

namespace {

// Checks that status text fields stay readable on each status colour. Each case starts a simulated
// controller from the default state, or none, and may change that state first. It then opens the
// window, sets the "Save config" tick and calls the case's step through a member pointer. Every
// listed field must then be drawn readably on its expected background. Multi-line fields must also
// carry no other status colour anywhere. The class is declared ahead because FieldCase holds a
// pointer to one of its members.
class ReadableFields;

// A text control of the frame, picked by member pointer, with the background it must show in the
// reached state.
struct ShownField {
    wxTextCtrl* FlashpadProbe::*field;
    wxColour background;
};

struct FieldCase {
    const char* name;
    bool controller;  // a simulated controller that "comm.cfg" names
    // Applied to the default state only when a controller runs; null keeps the default.
    std::function<void(escsim::State&)> change;
    bool saveConfig;
    void (ReadableFields::*reach)();  // brings the window into the state
    std::vector<ShownField> fields;
};

// Makes test output name the case rather than dump the struct's bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// The colours WholeTextOn searches for; whichever equals the expected background is skipped.
const wxColour kStatusColours[] = {kColourGreen, kColourYellow, kColourRedOrange, kColourRed};

class ReadableFields : public FlashpadAppTest, public testing::WithParamInterface<FieldCase> {
public:
    void Connect() { ConnectAndSettle(); }
    void ConnectToASilentRecord()
    {
        // The controller takes the parameter read command but never answers, so the read fails;
        // the ReadFailed case expects red-orange progress.
        sim->Script(escsim::kReadEeprom, escsim::Silence());
        Connect();
    }
    void ConnectAndChoose(uint32_t version)
    {
        Connect();
        // The version in the file header decides the case: 103299 expects a red update field,
        // 105000 a green one.
        frame->SetFilePath(WriteUpdateFile("4711#0000C0FFEE.vkf", FittingHeader(version), PatternImage(3000)), false);
    }
    void ConnectAndChooseAnOlderFile() { ConnectAndChoose(103299); }
    void ConnectAndChooseANewerFile() { ConnectAndChoose(105000); }
    void ConnectAndUpdate()
    {
        ConnectAndChooseANewerFile();
        frame->m_buttonUpdate->Enable();  // as the file dialog does when connected
        Press(frame->m_buttonUpdate);
        ASSERT_TRUE(Settle(300, 60000));
    }
    void ConnectAndFailTheUpdate()
    {
        // Record 1 is answered 'e', so the firmware write is refused and UpdateFailed expects
        // red-orange progress.
        sim->Firmware().ScriptRecord(1, escsim::Answer({'e'}));
        ConnectAndUpdate();
    }
};

// No line of a multi-line text keeps a status colour other than the control's.
testing::AssertionResult WholeTextOn(wxTextCtrl* text, const wxColour& background)
{
    // Pixel check: any pixel in another status colour fails, and the message reports the count and
    // that colour.
    const wxImage drawn = RenderedImage(text);
    for (const wxColour& other : kStatusColours) {
        if (other == background)
            continue;
        if (const size_t pixels = CountPixels(drawn, other))
            return testing::AssertionFailure() << pixels << " pixels still on "
                                               << other.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
    }
    // Style check: a character may keep an old background in its style even where the pixel check
    // passed, so each position is read.
    for (long position = 0; position < text->GetLastPosition(); ++position) {
        wxTextAttr style;
        if (text->GetStyle(position, style) && style.HasBackgroundColour() && style.GetBackgroundColour() != background)
            return testing::AssertionFailure() << "position " << position << " styled on "
                                               << style.GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
    }
    return testing::AssertionSuccess();
}

}  // namespace

TEST_P(ReadableFields, ShowTheirTextOnTheirColour)
{
    const FieldCase& c = GetParam();
    if (c.controller) {
        escsim::State state = escsim::DefaultState();
        if (c.change)
            c.change(state);
        StartController(state);
    }
    OpenWindow();
    // The tick is set before the step, so a connect in the step sees it.
    Tick(c.saveConfig);
    (this->*c.reach)();
    // Lets pending updates reach the controls before they are rendered.
    PumpEvents();

    for (const ShownField& shown : c.fields) {
        wxTextCtrl* text = frame->*shown.field;
        // Labels any failure with the field's current text.
        SCOPED_TRACE(text->GetValue().utf8_string());
        EXPECT_TRUE(DrawnReadable(text, shown.background));
        if (text->IsMultiLine()) {
            EXPECT_TRUE(WholeTextOn(text, shown.background));
        }
    }
}

// InconsistentRecord sets StickRange to 149 with the tick set and expects red progress;
// ConnectFailed runs with no controller and expects red-orange.
INSTANTIATE_TEST_SUITE_P(
    States, ReadableFields,
    testing::Values(
        FieldCase{"Connected", true, nullptr, false, &ReadableFields::Connect,
                  {{&FlashpadProbe::m_textCtrlProgress, kColourGreen},
                   {&FlashpadProbe::m_textCtrlUpdateVersion, kColourRed},
                   {&FlashpadProbe::m_textCtrlActualVersion, kColourWhite}}},
        FieldCase{"InconsistentRecord", true, [](escsim::State& s) { s.eeprom.StickRange = 149; }, true,
                  &ReadableFields::Connect, {{&FlashpadProbe::m_textCtrlProgress, kColourRed}}},
        FieldCase{"ConnectFailed", false, nullptr, false, &ReadableFields::Connect,
                  {{&FlashpadProbe::m_textCtrlProgress, kColourRedOrange}}},
        FieldCase{"ReadFailed", true, nullptr, true, &ReadableFields::ConnectToASilentRecord,
                  {{&FlashpadProbe::m_textCtrlProgress, kColourRedOrange},
                   {&FlashpadProbe::m_textCtrlUpdateVersion, kColourRed}}},
        FieldCase{"OlderFileChosen", true, nullptr, false, &ReadableFields::ConnectAndChooseAnOlderFile,
                  {{&FlashpadProbe::m_textCtrlUpdateVersion, kColourRed}}},
        FieldCase{"NewerFileChosen", true, nullptr, false, &ReadableFields::ConnectAndChooseANewerFile,
                  {{&FlashpadProbe::m_textCtrlUpdateVersion, kColourGreen}}},
        FieldCase{"Updated", true, nullptr, false, &ReadableFields::ConnectAndUpdate,
                  {{&FlashpadProbe::m_textCtrlProgress, kColourGreen},
                   {&FlashpadProbe::m_textCtrlActualVersion, kColourGreen}}},
        FieldCase{"UpdateFailed", true, nullptr, false, &ReadableFields::ConnectAndFailTheUpdate,
                  {{&FlashpadProbe::m_textCtrlProgress, kColourRedOrange}}}),
    CaseName());
