// Room in a controller's type field for every text it may show.
#pragma once

#include <string>
#include <vector>

class wxTextCtrl;

// Widens `field` so that each of `names` (UTF-8) and a hardware type of eight
// hexadecimal digits show whole; its height stays that of the fields beside
// it. Done when its window is shown: only then do texts measure as drawn.
void FitTypeField(wxTextCtrl* field, std::vector<std::string> names);
