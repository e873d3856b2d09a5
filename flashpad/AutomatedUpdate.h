// Unattended update for end-to-end checks of the real program (no user at
// the window). Only when the environment variable FLASHPAD_AUTOMATED_UPDATE
// is 1: ticks "Save config(vkp)", answers every message box with Yes or OK,
// presses Update once it is enabled, and closes the program when that write
// has ended, after printing "automated update result: <code>" on the
// standard output. Without the variable nothing changes.
#pragma once

class FW_MainFrame;

void StartAutomatedUpdateIfAsked(FW_MainFrame* frame);
