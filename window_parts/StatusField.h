// Status colours shown behind a text control.
#pragma once

class wxColour;
class wxTextCtrl;

// Paints `background` behind the whole text of `text`, including what it holds
// already, and draws the text in the dark status text colour, which stays
// readable on every status colour also while the control or its page is
// disabled.
void ShowStatusColour(wxTextCtrl* text, const wxColour& background);

// Draws the text of `text` in the dark status text colour on whatever
// background it has.
void UseStatusTextColour(wxTextCtrl* text);
