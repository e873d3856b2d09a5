// Which control of the configuration window holds which value of
// ControlValues: the one binding table that reading and writing the controls
// walk.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ControlValues.h"
#include "Velkor_ConfigMainFrame.h"

template <typename Value, typename Control>
struct Bound {
    const char* name;
    Value ControlValues::*value;
    Control* control;
};

// One enabled state shared by a group of controls; the first one is read.
struct BoundEnabled {
    const char* name;
    bool ControlValues::*value;
    std::vector<wxWindow*> windows;
};

// A hundredths spin whose lower end follows its integer part.
struct BoundHundredths {
    const char* name;
    int ControlValues::*value;
    int ControlValues::*rangeMin;
    wxSpinCtrl* control;
};

// A friend of the window, so that it may name the window's controls.
struct ControlTable {
    explicit ControlTable(const Velkor_ConfigMainFrame& f);

    std::vector<Bound<std::string, wxTextCtrl>> texts;
    std::vector<Bound<std::string, wxStaticText>> labels;
    std::vector<Bound<int, wxSpinCtrl>> spins;
    std::vector<BoundHundredths> hundredths;
    std::vector<Bound<int, wxSlider>> sliders;
    std::vector<Bound<int, wxChoice>> choices;
    std::vector<Bound<int, wxRadioBox>> radioBoxes;
    std::vector<Bound<bool, wxCheckBox>> checkBoxes;
    std::vector<BoundEnabled> enabled;
    // The "Accu type" buttons by the battery type each stands for.
    std::vector<std::pair<AccuType, wxRadioButton*>> accuButtons;
};
