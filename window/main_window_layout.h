// The controls of the main window as data: one row per control, placed at fixed pixels.
#pragma once

#include "shape_pictures.h"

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
    std::string_view name;    // the control's objectName
    ControlKind kind;
    std::string_view parent;  // enclosing group box, or empty for the window itself
    int x, y, width, height;  // relative to the parent
    std::string_view text;    // caption, title or starting text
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

}  // namespace pondrix
