// Status colours both programs use for their status texts and fields.
#pragma once

#include <wx/colour.h>

inline const wxColour kColourGreen(0, 255, 0);
inline const wxColour kColourYellow(255, 255, 0);
inline const wxColour kColourRedOrange(255, 63, 0);
inline const wxColour kColourRed(255, 0, 0);
inline const wxColour kColourWhite(255, 255, 255);
inline const wxColour kColourBlack(0, 0, 0);

// The text on a status colour: black reads at 5:1 or better on each of them.
inline const wxColour kColourStatusText(0, 0, 0);
