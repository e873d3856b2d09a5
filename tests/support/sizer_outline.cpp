/*
 * Compares a live wxWidgets sizer tree with an Outline tree built by the helper functions below.
 * CompareOutline starts a Walker at the root sizer. Walker::Sizer checks the kind, orientation,
 * label, grid shape and growth, kept pointer and own minimum width, then hands each child to
 * Walker::Item, which checks proportion, flags and border and recurses into Sizer for nested
 * sizers. Each difference is appended to problems with a slash-separated path of indices and
 * expected descriptions, and checking carries on, so one run reports every mismatch it reaches.
 * ProblemLines joins them for a failure message.
 */
#include "sizer_outline.h"

#include <wx/statbox.h>

#include <algorithm>

namespace {

// Reads the minimum size a sizer was given, without the one computed from
// its items.
struct SizerMinSize : wxSizer {
    using wxSizer::m_minSize;
};

// Sets only what every kind shares; everything else keeps the Outline defaults: border 5,
// vertical, a flexible grid, no growable rows or columns.
Outline Sizer(Outline::Kind kind, int proportion, int flags, std::vector<Outline> items)
{
    Outline o;
    o.kind = kind;
    o.proportion = proportion;
    o.flags = flags;
    o.items = std::move(items);
    return o;
}

std::string Text(const wxString& s) { return s.utf8_string(); }

std::string Describe(const Outline& o)
{
    switch (o.kind) {
    case Outline::Kind::Window:
        // A window outline reads as its class name and label, such as wxButton "OK"; a null window
        // as "(no window)".
        return o.window ? std::string(wxString(o.window->GetClassInfo()->GetClassName()).utf8_string()) + " \"" +
                              Text(o.window->GetLabel()) + "\""
                        : "(no window)";
    case Outline::Kind::Spacer:
        return "spacer " + std::to_string(o.spacer.x) + "x" + std::to_string(o.spacer.y);
    case Outline::Kind::Box:
        return o.orient == wxVERTICAL ? "vertical box" : "horizontal box";
    case Outline::Kind::StaticBox:
        return "box \"" + Text(o.label) + "\"";
    case Outline::Kind::Grid:
        return std::string(o.flexible ? "grid " : "plain grid ") + std::to_string(o.rows) + "x" + std::to_string(o.cols);
    }
    // Reached only for a kind value outside the listed cases.
    return "?";
}

std::string DescribeItem(wxSizerItem* item)
{
    if (item->IsWindow())
        return std::string(wxString(item->GetWindow()->GetClassInfo()->GetClassName()).utf8_string()) + " \"" +
               Text(item->GetWindow()->GetLabel()) + "\"";
    if (item->IsSpacer())
        return "spacer";
    return "sizer";
}

class Walker {
public:
    std::vector<std::string> problems;

    void Sizer(wxSizer* actual, const Outline& expected, const std::string& path)
    {
        auto problem = [&](const std::string& what) { problems.push_back(path + ": " + what); };

        // wxStaticBoxSizer derives from wxBoxSizer and wxFlexGridSizer from wxGridSizer, so a
        // static-box sizer also casts to a box sizer, and a flexible grid to a plain grid; the
        // checks below reject those pairs.
        auto* staticBox = dynamic_cast<wxStaticBoxSizer*>(actual);
        auto* box = dynamic_cast<wxBoxSizer*>(actual);
        auto* grid = dynamic_cast<wxFlexGridSizer*>(actual);
        switch (expected.kind) {
        case Outline::Kind::StaticBox:
            // A sizer of the wrong kind ends the check of this node and its children, as nothing
            // further can be compared.
            if (!staticBox)
                return problem("not a static-box sizer");
            if (staticBox->GetStaticBox()->GetLabel() != expected.label)
                problem("static box label \"" + Text(staticBox->GetStaticBox()->GetLabel()) + "\"");
            if (staticBox->GetStaticBox()->GetName() != "groupBox")
                problem("static box name \"" + Text(staticBox->GetStaticBox()->GetName()) + "\"");
            if (staticBox->GetOrientation() != expected.orient)
                problem("wrong orientation");
            break;
        case Outline::Kind::Box:
            if (!box || staticBox)
                return problem("not a plain box sizer");
            if (box->GetOrientation() != expected.orient)
                problem("wrong orientation");
            break;
        case Outline::Kind::Grid: {
            if (!expected.flexible) {
                auto* plain = dynamic_cast<wxGridSizer*>(actual);
                if (!plain || grid)
                    return problem("not a plain grid");
                if (plain->GetRows() != expected.rows || plain->GetCols() != expected.cols)
                    problem("grid is " + std::to_string(plain->GetRows()) + "x" + std::to_string(plain->GetCols()));
                if (plain->GetVGap() != 0 || plain->GetHGap() != 0)
                    problem("grid has gaps");
                break;
            }
            if (!grid)
                return problem("not a flexible grid");
            if (grid->GetRows() != expected.rows || grid->GetCols() != expected.cols)
                problem("grid is " + std::to_string(grid->GetRows()) + "x" + std::to_string(grid->GetCols()));
            if (grid->GetVGap() != 0 || grid->GetHGap() != 0)
                problem("grid has gaps");
            if (grid->GetFlexibleDirection() != wxBOTH || grid->GetNonFlexibleGrowMode() != wxFLEX_GROWMODE_SPECIFIED)
                problem("grid grows in an unusual way");
            // A grid with 0 rows has as many as its items fill: 7 items in 3 columns give (7 + 2)
            // / 3 = 3 rows. Columns count as at least 1, so this never divides by zero.
            const int cols = std::max(grid->GetCols(), 1);
            const size_t rows = grid->GetRows() ? grid->GetRows() : (actual->GetItemCount() + cols - 1) / cols;
            for (size_t r = 0; r < rows; ++r) {
                // Each row is checked both ways: a row that grows without being listed is
                // reported, as is a listed one that does not grow.
                bool wanted = std::count(expected.growableRows.begin(), expected.growableRows.end(), r) > 0;
                if (grid->IsRowGrowable(r) != wanted)
                    problem("row " + std::to_string(r) + (wanted ? " does not grow" : " grows"));
            }
            for (size_t c = 0; c < size_t(cols); ++c) {
                bool wanted = std::count(expected.growableCols.begin(), expected.growableCols.end(), c) > 0;
                if (grid->IsColGrowable(c) != wanted)
                    problem("column " + std::to_string(c) + (wanted ? " does not grow" : " grows"));
            }
            break;
        }
        case Outline::Kind::Window:
        case Outline::Kind::Spacer:
            return problem("expected a sizer here");
        }

        // Checked only when the outline names a sizer with Is().
        if (expected.member && expected.member != actual)
            problem("is not the sizer the window keeps for it");
        if (expected.minWidth) {
            // SizerMinSize only re-declares the protected m_minSize as public, so this pointer to
            // member reads it from any wxSizer without an object of that type.
            const wxSize given = actual->*(&SizerMinSize::m_minSize);
            if (given.x != expected.minWidth)
                problem("own minimum width " + std::to_string(given.x));
        }

        const wxSizerItemList& items = actual->GetChildren();
        // A count mismatch is reported, and the walk still checks the items both lists share;
        // extra items on either side are not visited.
        if (items.size() != expected.items.size())
            problem("holds " + std::to_string(items.size()) + " items, expected " +
                    std::to_string(expected.items.size()));
        size_t index = 0;
        for (wxSizerItem* item : items) {
            if (index >= expected.items.size())
                break;
            const Outline& want = expected.items[index];
            // Each level adds its index and expected description: the second item of a root
            // compared as "Dialog" reads "Dialog vertical box/[1] spacer 10x5".
            Item(item, want, path + "/[" + std::to_string(index) + "] " + Describe(want));
            ++index;
        }
    }

    void Item(wxSizerItem* item, const Outline& expected, const std::string& path)
    {
        auto problem = [&](const std::string& what) { problems.push_back(path + ": " + what); };
        // Proportion, flags and border describe how the item sits in the sizer above, so they are
        // checked on the item, not on the sizer it holds.
        if (item->GetProportion() != expected.proportion)
            problem("proportion " + std::to_string(item->GetProportion()));
        if (item->GetFlag() != expected.flags)
            problem("flags 0x" + Hex(item->GetFlag()) + ", expected 0x" + Hex(expected.flags));
        if (item->GetBorder() != expected.border)
            problem("border " + std::to_string(item->GetBorder()));

        switch (expected.kind) {
        case Outline::Kind::Window:
            // It must hold the very window the outline named, not just one of the same class.
            if (!item->IsWindow() || item->GetWindow() != expected.window)
                problem("holds " + DescribeItem(item));
            return;
        case Outline::Kind::Spacer:
            if (!item->IsSpacer())
                problem("holds " + DescribeItem(item));
            else if (item->GetMinSize() != expected.spacer)  // its size as given, before any layout
                problem("spacer " + std::to_string(item->GetMinSize().x) + "x" + std::to_string(item->GetMinSize().y));
            return;
        // Box, StaticBox and Grid: the nested sizer is checked under this same path.
        default:
            if (!item->IsSizer())
                return problem("holds " + DescribeItem(item));
            Sizer(item->GetSizer(), expected, path);
        }
    }

private:
    static std::string Hex(int value)
    {
        char buffer[16];
        // Converted to unsigned as %x expects, so a negative flag value prints as its bit pattern.
        snprintf(buffer, sizeof buffer, "%x", unsigned(value));
        return buffer;
    }
};

}  // namespace

Outline Item(wxWindow* window, int proportion, int flags)
{
    Outline o = Sizer(Outline::Kind::Window, proportion, flags, {});
    o.window = window;
    return o;
}

Outline Spacer(int width, int height, int proportion, int flags)
{
    Outline o = Sizer(Outline::Kind::Spacer, proportion, flags, {});
    o.spacer = wxSize(width, height);
    return o;
}

Outline VBox(int proportion, int flags, std::vector<Outline> items)
{
    // Vertical by the Outline default.
    return Sizer(Outline::Kind::Box, proportion, flags, std::move(items));
}

Outline HBox(int proportion, int flags, std::vector<Outline> items)
{
    Outline o = Sizer(Outline::Kind::Box, proportion, flags, std::move(items));
    o.orient = wxHORIZONTAL;
    return o;
}

Outline StaticBox(const wxString& label, int proportion, int flags, std::vector<Outline> items)
{
    Outline o = Sizer(Outline::Kind::StaticBox, proportion, flags, std::move(items));
    o.label = label;
    return o;
}

Outline Grid(int rows, int cols, int proportion, int flags, std::vector<Outline> items)
{
    // Flexible by default; Plain() on the result asks for a plain grid.
    Outline o = Sizer(Outline::Kind::Grid, proportion, flags, std::move(items));
    o.rows = rows;
    o.cols = cols;
    return o;
}

std::vector<std::string> CompareOutline(wxSizer* actual, const Outline& expected, const std::string& where)
{
    Walker walker;
    // A missing sizer is the only problem reported; nothing is walked.
    if (!actual)
        return {where + ": no sizer"};
    // Starts at Sizer, not Item, so the root outline's proportion, flags and border are not
    // checked.
    walker.Sizer(actual, expected, where + " " + Describe(expected));
    return walker.problems;
}

std::string ProblemLines(const std::vector<std::string>& problems)
{
    std::string out;
    for (const std::string& p : problems)
        out += p + "\n";
    return out;
}
