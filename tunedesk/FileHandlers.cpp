// Configuration files: the record stored raw or as Intel HEX, and loaded back.
//
// PLACEHOLDER: loading and saving are not built yet.
#include "Velkor_ConfigMainFrame.h"

void Velkor_ConfigMainFrame::FileOpen(wxCommandEvent&) {}

void Velkor_ConfigMainFrame::FileSave(wxCommandEvent&) {}
