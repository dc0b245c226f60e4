// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window as data: one row per control, placed at fixed pixels.
#pragma once

#include "core/units.h"
#include "window/pictures/shape_pictures.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace pondrix {

enum class ControlKind { GroupBox, Label, Entry, TypeBox, SpinBox, PictureBox, GlyphButton };

// Every font is the window's 11-pixel sans-serif; some rows make it bold or larger.
enum class FontStyle {
    Regular,
    Bold,
    ResultBold,  // 16 pixels, bold: the result fields and "kg"
    UnitBold,    // 13 pixels, bold: the "M" of cubic metres
};

inline constexpr int FONT_PIXELS = 11;
inline constexpr int RESULT_FONT_PIXELS = 16;
inline constexpr int UNIT_FONT_PIXELS = 13;

struct ControlRow {
    std::string_view name;  // the control's objectName
    ControlKind kind;
    std::string_view parent;  // enclosing group box, or empty for the window itself
    int x, y, width, height;  // relative to the parent
    std::string_view text;    // caption or title; entries and boxes take theirs from the session
    FontStyle font;
    std::string_view accessibleName;
    std::string_view accessibleDescription = {};
    std::optional<ButtonGlyph> glyph = std::nullopt;
    int glyphSpacing = 5;  // pixels between glyph and caption
};

// Size of the window's client area.
inline constexpr int CLIENT_WIDTH = 571;
inline constexpr int CLIENT_HEIGHT = 459;

// Parents come before their children.
std::span<const ControlRow> MainWindowLayout();

// Keyboard order of the focusable controls, first to last.
std::span<const std::string_view> MainWindowTabOrder();

// The row of the layout that places the named control.
const ControlRow& LayoutRow(std::string_view name);

// One dimension row of a type panel: "a =", its entry, "mm".
struct DimensionRowNames {
    std::string_view label;
    std::string_view entry;
    std::string_view unit;
};

// The controls of one type panel, by name. Rows a, b and c in that order; a choice of solid
// shows or hides the b and c rows whole.
struct PanelNames {
    std::string_view typeBox;
    std::string_view picture;
    std::array<DimensionRowNames, 3> rows;
    std::string_view quantityLabel;
    std::string_view quantity;
    std::string_view addButton;
};

inline constexpr PanelNames OBJECT_PANEL{
    .typeBox = "ComboBox2",
    .picture = "Image1",
    .rows = {{{"Label1", "Edit2", "Label4"}, {"Label2", "Edit3", "Label5"}, {"Label3", "Edit4", "Label6"}}},
    .quantityLabel = "Label7",
    .quantity = "CSpinEdit2",
    .addButton = "BitBtn5",
};

inline constexpr PanelNames APERTURE_PANEL{
    .typeBox = "ComboBox3",
    .picture = "Image2",
    .rows = {{{"Label16", "Edit8", "Label18"}, {"Label17", "Edit9", "Label19"}, {"Label8", "Edit5", "Label13"}}},
    .quantityLabel = "Label22",
    .quantity = "CSpinEdit1",
    .addButton = "BitBtn7",
};

// The controls outside the panels, by name.
struct FormNames {
    std::string_view materialBox;
    std::string_view densityEntry;
    std::string_view weightField;
    std::string_view volumeField;
    std::string_view undoButton;
    std::string_view resetButton;
    std::string_view helpButton;
    std::string_view exitButton;
    std::string_view partsListButton;
};

inline constexpr FormNames FORM{
    .materialBox = "ComboBox1",
    .densityEntry = "Edit1",
    .weightField = "Edit7",
    .volumeField = "Edit10",
    .undoButton = "BitBtn2",
    .resetButton = "BitBtn3",
    .helpButton = "BitBtn1",
    .exitButton = "BitBtn4",
    .partsListButton = "PartsListButton",
};

// The material strip's labels and the fields they name. Each panel's labels name its own
// rows' entries and its quantity.
struct LabelBuddy {
    std::string_view label;
    std::string_view buddy;
};
std::span<const LabelBuddy> StripBuddies();

// The density and result units ("kg/m" with its superscript, "kg", "M" with its superscript).
// With the panels' "mm" labels, these are spoken as part of the field they follow.
std::span<const std::string_view> UnitLabelsOutsidePanels();

// A control whose text or spoken name names a unit, as it reads in inches; in millimetres it
// reads as its layout row. Each label stays where its row places it; the superscript "3"s
// stand as they are.
struct InchRow {
    std::string_view name;
    std::string_view text;  // a label's text; an entry's own text never changes
    std::string_view accessibleName;
};
std::span<const InchRow> InchRows();

// A layout row's text and spoken name in the units given.
std::string_view TextIn(const ControlRow& row, Units units);
std::string_view AccessibleNameIn(const ControlRow& row, Units units);

}  // namespace pondrix
