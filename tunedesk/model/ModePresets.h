// Operating modes of the controller: the mode codes of ProgrammedMode, the
// preset values each mode writes into the record, and the rules and texts of
// a mode change in the window.
#pragma once

#include <cstdint>
#include <optional>

#include "Records.h"

// Radio items 0 to 6: "(Heli)Ext.-Gov.", "(Heli)Gov.", "(Heli)Gov. Store",
// "(Plane)Glider", "(Plane)Motor", "(Plane)F3A", "Free (Attention!)".
constexpr uint8_t kModeCodes[7] = {0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x7F};
constexpr int kFreeModeItem = 6;
// Set in ProgrammedMode while the stick values are not taught in.
constexpr uint8_t kSticksNotTaughtBit = 0x80;

// The radio item of a code, (code & 7) - 1: -1 to 6.
int ModeIndexOfCode(uint8_t programmedMode);
bool SticksNotTaught(uint8_t programmedMode);
bool IsHelicopterModeCode(uint8_t programmedMode);  // 0x71 to 0x73
bool IsModeItem(int item);

// The preset values of a mode item, without the mode code; the free mode has
// none. Fields outside the preset keep their values.
void ApplyPresetFields(EEConfig_tag& rec, int item);

struct MessageText {
    const char* message;
    const char* caption;
};

// Questions: Yes/No boxes with the question icon and no parent window.
namespace ModeQuestions {
constexpr MessageText kExtGov{"Preset settings to new mode Ext. Gov.?", "Reset settings to new mode?"};
constexpr MessageText kGov{"Preset settings to new mode Gov. Heli?", "Reset settings to new mode?"};
constexpr MessageText kGovStore{"Preset settings to new mode Gov.-Store (Heli)?", "Reset Settings to new Mode?"};
constexpr MessageText kGovStoreReset{"Do you really want to reset Gov.-Store-Mode?",
                                     "Resettig teached Gov. Store values"};
constexpr MessageText kGlider{"Preset settings to new mode Glider (Plane)?", "Reset settings to new mode?"};
constexpr MessageText kMotor{"Preset settings to new mode Motor (Plane)?", "Reset settings to new mode?"};
constexpr MessageText kF3A{"Preset settings to new mode F3A (Plane)?", "Reset settings to new mode?"};
} // namespace ModeQuestions

// Notices: OK boxes with the information icon, parented to the main window.
namespace ModeNotices {
constexpr MessageText kThrottle{
    "Please perform a Mode Setup to assign your stick (zero and full throttle) values to the ESC",
    "Throttle activation and full position"};
constexpr MessageText kBrake{"Please perform a Mode Setup to assign your stick/brake-pos values to the ESC",
                             "Brake activation position"};
constexpr MessageText kFree{
    "Attention!! This setting can be dagerous, if you are not sure to set this, please don't",
    "Free parameter setting"};
constexpr MessageText kNotTaught{"Please perform a Mode Setup first to assign your stick values to the ESC!",
                                 "Stick values are not teched in!"};
} // namespace ModeNotices

// What switching the record to a mode item involves. The window asks the
// question (a No ends the switch), shows the notice before the preset, or,
// with noticeAfterFields, after the preset fields and before the mode code,
// then writes the preset and shows the record again.
struct ModeSwitchPlan {
    bool valid = false;  // false for an item outside 0 to 6
    std::optional<MessageText> question;
    std::optional<MessageText> notice;
    bool noticeAfterFields = false;
};
ModeSwitchPlan PlanModeSwitch(const EEConfig_tag& rec, int item);

// While the sticks are not taught in, a mode can only be left towards the
// first item; any other choice is refused with ModeNotices::kNotTaught.
bool ModeChangeRefused(uint8_t programmedMode, int item);

// The radio item to return to when a change is refused or declined: the item
// of the mode index, or nothing (leave the radio box) for a mode index that
// has no item.
std::optional<int> ModeSelectionToRestore(int modeIndex);
