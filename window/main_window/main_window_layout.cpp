// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window/main_window_layout.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace pondrix {

namespace {

using K = ControlKind;
using F = FontStyle;
using G = ButtonGlyph;

// Before a solid is chosen, the entries cannot say what they measure.
constexpr std::string_view CHOOSE_SOLID_FIRST = "Choose a solid first";

// Both type boxes, ComboBox2 and ComboBox3, carry this one text as their accessible description,
// so a change here is heard in the object panel and the aperture panel alike.
constexpr std::string_view TYPE_HELP =
    "Choose a solid from the list or type its name; the drawing shows what a, b and c mean";

// The names are the keys that the tab order, the label pairs, the inch rows and the panel name
// tables use, so a renamed control has to be renamed there too. The five group boxes stand first
// because a child row names its parent and parents must precede children. Positions count from the
// parent's corner: Edit2 at 194, 192 inside GroupBox1 at 8, 64 lies at 202, 256 in the window.
// Texts here are the millimetre ones. An empty {} fills the description where a glyph follows, and
// a row that stops early gets no glyph and a spacing of 5.
const std::array LAYOUT{
    // Window
    ControlRow{"GroupBox2", K::GroupBox, "", 8, 8, 557, 49, "Object Properties", F::Regular, "Object properties"},
    ControlRow{"GroupBox1", K::GroupBox, "", 8, 64, 275, 281, "Object", F::Regular, "Object"},
    ControlRow{"GroupBox3", K::GroupBox, "", 290, 64, 275, 281, "Aperture ", F::Regular, "Aperture"},
    ControlRow{"GroupBox4", K::GroupBox, "", 8, 352, 193, 65, "Weight", F::Bold, "Weight"},
    ControlRow{"GroupBox5", K::GroupBox, "", 208, 352, 193, 65, "Volume", F::Bold, "Volume"},
    ControlRow{"BitBtn1", K::GlyphButton, "", 408, 358, 75, 25, "&Help", F::Regular, "Help", {}, G::Help},
    ControlRow{"BitBtn3", K::GlyphButton, "", 490, 358, 75, 25, "Reset", F::Regular, "Reset", {}, G::Reset},
    ControlRow{"BitBtn2", K::GlyphButton, "", 408, 392, 75, 25, "Undo", F::Regular, "Undo", {}, G::Undo},
    ControlRow{"BitBtn4", K::GlyphButton, "", 490, 392, 75, 25, "Exit", F::Regular, "Exit", {}, G::Exit},
    // The parts list window is found here as well as in the menu.
    ControlRow{"PartsListButton", K::GlyphButton, "", 408, 426, 157, 25, "Parts list", F::Regular, "Parts list",
               "Shows the steps of the part in a table that corrects them, with the weight of one piece and of all "
               "pieces (Ctrl+L)"},

    // Material strip
    ControlRow{"Label9", K::Label, "GroupBox2", 14, 24, 37, 13, "Material", F::Regular, "Material"},
    ControlRow{"ComboBox1", K::TypeBox, "GroupBox2", 72, 21, 185, 21, "", F::Bold, "Material",
               "Choose a material from the list or type its name; Other keeps the density entered"},
    ControlRow{"Label10", K::Label, "GroupBox2", 360, 24, 35, 13, "Density", F::Regular,
               "Density in kilograms per cubic metre"},
    ControlRow{"Edit1", K::Entry, "GroupBox2", 416, 21, 53, 21, "", F::Bold, "Density in kilograms per cubic metre"},
    ControlRow{"Label11", K::Label, "GroupBox2", 473, 24, 25, 13, "kg/m", F::Regular, "kilograms per cubic metre"},
    ControlRow{"Label12", K::Label, "GroupBox2", 500, 16, 6, 13, "3", F::Regular, "cubed"},

    // Object panel
    ControlRow{"Image1", K::PictureBox, "GroupBox1", 8, 16, 260, 170, "", F::Regular,
               "Drawing of the object type with its dimensions"},
    ControlRow{"ComboBox2", K::TypeBox, "GroupBox1", 16, 192, 140, 21, "", F::Bold, "Object type", TYPE_HELP},
    ControlRow{"Label1", K::Label, "GroupBox1", 169, 196, 15, 13, "a =", F::Regular,
               "Object dimension a in millimetres"},
    ControlRow{"Edit2", K::Entry, "GroupBox1", 194, 192, 50, 21, "", F::Bold, "Object dimension a in millimetres",
               CHOOSE_SOLID_FIRST},
    ControlRow{"Label4", K::Label, "GroupBox1", 249, 196, 16, 13, "mm", F::Regular, "millimetres"},
    ControlRow{"Label2", K::Label, "GroupBox1", 169, 223, 15, 13, "b =", F::Regular,
               "Object dimension b in millimetres"},
    ControlRow{"Edit3", K::Entry, "GroupBox1", 194, 219, 50, 21, "", F::Bold, "Object dimension b in millimetres",
               CHOOSE_SOLID_FIRST},
    ControlRow{"Label5", K::Label, "GroupBox1", 249, 223, 16, 13, "mm", F::Regular, "millimetres"},
    ControlRow{"Label3", K::Label, "GroupBox1", 169, 247, 15, 13, "c =", F::Regular,
               "Object dimension c in millimetres"},
    ControlRow{"Edit4", K::Entry, "GroupBox1", 194, 245, 50, 21, "", F::Bold, "Object dimension c in millimetres",
               CHOOSE_SOLID_FIRST},
    ControlRow{"Label6", K::Label, "GroupBox1", 249, 247, 16, 13, "mm", F::Regular, "millimetres"},
    ControlRow{"Label7", K::Label, "GroupBox1", 36, 224, 39, 13, "Quantity", F::Regular, "Object quantity"},
    ControlRow{"CSpinEdit2", K::SpinBox, "GroupBox1", 100, 219, 57, 22, "", F::Bold, "Object quantity"},
    ControlRow{"BitBtn5",
               K::GlyphButton,
               "GroupBox1",
               16,
               248,
               140,
               25,
               "Add object",
               F::Regular,
               "Add object",
               {},
               G::AddObject,
               10},

    // Aperture panel
    ControlRow{"Image2", K::PictureBox, "GroupBox3", 8, 16, 260, 170, "", F::Regular,
               "Drawing of the aperture type with its dimensions"},
    ControlRow{"ComboBox3", K::TypeBox, "GroupBox3", 16, 192, 140, 21, "", F::Bold, "Aperture type", TYPE_HELP},
    ControlRow{"Label16", K::Label, "GroupBox3", 168, 196, 15, 13, "a =", F::Regular,
               "Aperture dimension a in millimetres"},
    ControlRow{"Edit8", K::Entry, "GroupBox3", 194, 192, 50, 21, "", F::Bold, "Aperture dimension a in millimetres",
               CHOOSE_SOLID_FIRST},
    ControlRow{"Label18", K::Label, "GroupBox3", 248, 196, 16, 13, "mm", F::Regular, "millimetres"},
    ControlRow{"Label17", K::Label, "GroupBox3", 168, 223, 15, 13, "b =", F::Regular,
               "Aperture dimension b in millimetres"},
    ControlRow{"Edit9", K::Entry, "GroupBox3", 194, 219, 50, 21, "", F::Bold, "Aperture dimension b in millimetres",
               CHOOSE_SOLID_FIRST},
    ControlRow{"Label19", K::Label, "GroupBox3", 248, 223, 16, 13, "mm", F::Regular, "millimetres"},
    ControlRow{"Label8", K::Label, "GroupBox3", 168, 247, 15, 13, "c =", F::Regular,
               "Aperture dimension c in millimetres"},
    ControlRow{"Edit5", K::Entry, "GroupBox3", 194, 245, 49, 21, "", F::Bold, "Aperture dimension c in millimetres",
               CHOOSE_SOLID_FIRST},
    ControlRow{"Label13", K::Label, "GroupBox3", 248, 247, 16, 13, "mm", F::Regular, "millimetres"},
    ControlRow{"Label22", K::Label, "GroupBox3", 36, 224, 42, 13, "Quantity ", F::Regular, "Aperture quantity"},
    ControlRow{"CSpinEdit1", K::SpinBox, "GroupBox3", 100, 219, 57, 22, "", F::Bold, "Aperture quantity"},
    ControlRow{"BitBtn7",
               K::GlyphButton,
               "GroupBox3",
               16,
               248,
               140,
               25,
               "Add aperture",
               F::Regular,
               "Add aperture",
               {},
               G::AddAperture,
               10},

    // Results
    ControlRow{"Edit7", K::Entry, "GroupBox4", 16, 22, 145, 28, "", F::ResultBold, "Weight in kilograms"},
    ControlRow{"Label15", K::Label, "GroupBox4", 168, 24, 20, 20, "kg", F::ResultBold, "kilograms"},
    ControlRow{"Edit10", K::Entry, "GroupBox5", 16, 22, 145, 28, "", F::ResultBold, "Volume in cubic metres"},
    ControlRow{"Label20", K::Label, "GroupBox5", 170, 27, 13, 16, "M", F::UnitBold, "cubic metres"},
    ControlRow{"Label21", K::Label, "GroupBox5", 180, 16, 8, 13, "3", F::Bold, "cubed"},
};

// The group boxes take no focus themselves, so their children follow one another in the
// order the window visits the boxes: object panel, material strip, aperture panel, the
// buttons, then the two results, Undo and the parts list.
constexpr std::array<std::string_view, 21> TAB_ORDER{
    "ComboBox2", "Edit2",           "Edit3",   "Edit4",      "BitBtn5", "CSpinEdit2",  // GroupBox1
    "ComboBox1", "Edit1",                                                              // GroupBox2
    "ComboBox3", "Edit8",           "Edit9",   "CSpinEdit1", "BitBtn7", "Edit5",       // GroupBox3
    "BitBtn1",   "BitBtn3",         "BitBtn4",                                         // buttons
    "Edit7",     "Edit10",                                                             // GroupBox4, GroupBox5
    "BitBtn2",   "PartsListButton",
};

// Label11 and Label12 have no pair here, since they are units spoken with the density entry and do
// not name a field of their own.
constexpr std::array<LabelBuddy, 2> STRIP_BUDDIES{{{"Label9", "ComboBox1"}, {"Label10", "Edit1"}}};

// Rows are found by name, so their order is free. A label needs its full text even where inches
// change nothing, as with "a =" or "Density", because TextIn takes the label's text from here and
// an empty one would blank it. An entry leaves its text empty, as only its spoken name is read.
// Label12 and Label21 have no row, so their "3" stays and completes "lb/in" and "in" just as it
// completes "kg/m" and "M".
const std::array INCH_ROWS{
    // Material strip
    InchRow{"Label10", "Density", "Density in pounds per cubic inch"},
    InchRow{"Edit1", "", "Density in pounds per cubic inch"},
    InchRow{"Label11", "lb/in", "pounds per cubic inch"},
    // Object panel
    InchRow{"Label1", "a =", "Object dimension a in inches"},
    InchRow{"Edit2", "", "Object dimension a in inches"},
    InchRow{"Label4", "in", "inches"},
    InchRow{"Label2", "b =", "Object dimension b in inches"},
    InchRow{"Edit3", "", "Object dimension b in inches"},
    InchRow{"Label5", "in", "inches"},
    InchRow{"Label3", "c =", "Object dimension c in inches"},
    InchRow{"Edit4", "", "Object dimension c in inches"},
    InchRow{"Label6", "in", "inches"},
    // Aperture panel
    InchRow{"Label16", "a =", "Aperture dimension a in inches"},
    InchRow{"Edit8", "", "Aperture dimension a in inches"},
    InchRow{"Label18", "in", "inches"},
    InchRow{"Label17", "b =", "Aperture dimension b in inches"},
    InchRow{"Edit9", "", "Aperture dimension b in inches"},
    InchRow{"Label19", "in", "inches"},
    InchRow{"Label8", "c =", "Aperture dimension c in inches"},
    InchRow{"Edit5", "", "Aperture dimension c in inches"},
    InchRow{"Label13", "in", "inches"},
    // Results
    InchRow{"Edit7", "", "Weight in pounds"},
    InchRow{"Label15", "lb", "pounds"},
    InchRow{"Edit10", "", "Volume in cubic inches"},
    InchRow{"Label20", "in", "cubic inches"},
};

// Each superscript is a label of its own and is therefore listed beside its unit, although it has
// no inch row. Label15 stands alone because a weight has no exponent.
constexpr std::array<std::string_view, 5> RESULT_AND_DENSITY_UNITS{
    "Label11", "Label12",  // kg/m and its 3
    "Label15",             // kg
    "Label20", "Label21",  // M and its 3
};

}  // namespace

// The span looks into a constant table that lives as long as the program, so rows and the texts in
// them may be kept by reference without copying.
std::span<const ControlRow> MainWindowLayout() { return LAYOUT; }

// The order is kept apart from the layout because the two differ: ComboBox2 comes first here,
// while the layout places the strip's ComboBox1 before it. Labels, pictures and group boxes are
// left out since they are no keyboard stops.
std::span<const std::string_view> MainWindowTabOrder() { return TAB_ORDER; }

// Searches the table from the top and compares whole names with case, so "Label1" does not find
// "Label10". The reference points into the table itself and stays valid. A name without a row, the
// empty one included, throws.
const ControlRow& LayoutRow(std::string_view name)
{
    const auto row = std::find_if(LAYOUT.begin(), LAYOUT.end(), [name](const ControlRow& r) { return r.name == name; });
    // This test has to come before the dereference below, since the end iterator refers to no row.
    // A logic_error fits because control names are fixed in the code and do not come from the
    // user.
    if (row == LAYOUT.end())
        throw std::logic_error("the layout has no control " + std::string(name));
    return *row;
}

std::span<const LabelBuddy> StripBuddies() { return STRIP_BUDDIES; }

std::span<const std::string_view> UnitLabelsOutsidePanels() { return RESULT_AND_DENSITY_UNITS; }

std::span<const InchRow> InchRows() { return INCH_ROWS; }

namespace {

// Gives the inch wording for a layout row, or null when the row's own wording holds. Null covers
// two cases, units other than inches and a control that reads the same in both, so callers need a
// single test.
const InchRow* InchRowOf(const ControlRow& row, Units units)
{
    if (units != Units::Inches)
        return nullptr;
    const auto found =
        std::find_if(INCH_ROWS.begin(), INCH_ROWS.end(), [&row](const InchRow& inch) { return inch.name == row.name; });
    // The iterator becomes a plain pointer into the constant table, which the caller may keep but
    // does not own; the end iterator must be turned into null first.
    return found == INCH_ROWS.end() ? nullptr : &*found;
}

}  // namespace

// For Label4 this gives "mm" in millimetres and "in" in inches. Label12 has no inch row and gives
// "3" in both, and BitBtn1 keeps "&Help".
std::string_view TextIn(const ControlRow& row, Units units)
{
    const InchRow* inch = InchRowOf(row, units);
    // The null test comes first, so the inch row is read only when there is one. The kind test
    // makes an entry such as Edit2 fall back to its layout text even in inches, whatever its inch
    // row holds as text.
    return inch && row.kind == ControlKind::Label ? inch->text : row.text;
}

// Unlike TextIn, this does not look at the kind, because entries and labels both speak their unit:
// Edit7 goes from "Weight in kilograms" to "Weight in pounds", and Label15 from "kilograms" to
// "pounds". An inch row must therefore always fill in its spoken name, or the control would lose
// it in inches.
std::string_view AccessibleNameIn(const ControlRow& row, Units units)
{
    const InchRow* inch = InchRowOf(row, units);
    return inch ? inch->accessibleName : row.accessibleName;
}

}  // namespace pondrix
