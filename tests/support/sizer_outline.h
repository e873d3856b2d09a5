// The expected shape of a window's sizer tree, written the way the layout is
// drawn up: boxes, static boxes, grids, controls and spacers, each with its
// proportion, flags and border. CompareOutline walks the real tree beside it
// and names every place where the two differ.
#pragma once

#include <wx/sizer.h>
#include <wx/window.h>

#include <initializer_list>
#include <string>
#include <vector>

struct Outline {
    enum class Kind { Window, Spacer, Box, StaticBox, Grid };

    Kind kind = Kind::Window;
    wxWindow* window = nullptr;  // Kind::Window
    wxSize spacer;               // Kind::Spacer
    int orient = wxVERTICAL;     // Box and StaticBox
    wxString label;              // StaticBox
    int rows = 0, cols = 0;      // Grid; 0 rows: as many as needed
    bool flexible = true;        // Grid: a flexible grid, or a plain one
    std::vector<size_t> growableRows, growableCols;
    int minWidth = 0;  // a sizer's own minimum width, 0: none given
    wxSizer* member = nullptr;  // the sizer the window keeps a pointer to, if any
    // How the item sits in the sizer above it.
    int proportion = 0;
    int flags = 0;
    int border = 5;
    std::vector<Outline> items;

    Outline& GrowRows(std::initializer_list<size_t> rows_)
    {
        growableRows = rows_;
        return *this;
    }
    Outline& GrowCols(std::initializer_list<size_t> cols_)
    {
        growableCols = cols_;
        return *this;
    }
    Outline& MinWidth(int width)
    {
        minWidth = width;
        return *this;
    }
    Outline& Is(wxSizer* kept)
    {
        member = kept;
        return *this;
    }
    Outline& Plain()
    {
        flexible = false;
        return *this;
    }
    Outline& Border(int pixels)
    {
        border = pixels;
        return *this;
    }
};

Outline Item(wxWindow* window, int proportion, int flags);
Outline Spacer(int width, int height, int proportion, int flags);
Outline VBox(int proportion, int flags, std::vector<Outline> items);
Outline HBox(int proportion, int flags, std::vector<Outline> items);
// A static box with a vertical static-box sizer around it.
Outline StaticBox(const wxString& label, int proportion, int flags, std::vector<Outline> items);
// A flexible grid without gaps between its cells (.Plain(): a plain grid).
Outline Grid(int rows, int cols, int proportion, int flags, std::vector<Outline> items);

// Compares `actual` with `expected` (whose own proportion, flags and border
// are ignored: it is the top of the tree). Returns one line per difference,
// each starting with the path to the place, under the name `where`.
std::vector<std::string> CompareOutline(wxSizer* actual, const Outline& expected, const std::string& where);

// The problems CompareOutline found, a line each, for a failure message.
std::string ProblemLines(const std::vector<std::string>& problems);
