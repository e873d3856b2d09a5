// The configuration program's application object.
#pragma once

#include <wx/app.h>

class MyApp : public wxApp {
public:
    bool OnInit() override;
};

wxDECLARE_APP(MyApp);
