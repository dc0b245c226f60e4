// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns from the main window beyond the on-screen texts: what each
// dimension means for the chosen solid, type boxes named for what they choose, units heard
// once with their fields, and a notice that carries the new totals.
#pragma once

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace pondrix {

struct ShapeInfo;
enum class ShapeSide;

// Spoken names of one dimension of a solid, for example "a, diameter of the cylinder, in
// millimetres" for the entry and "a, diameter of the cylinder" for its "a =" label.
// index is 0, 1 or 2 for a, b or c.
QString DimensionEntryName(const ShapeInfo& info, int index);
QString DimensionLabelName(const ShapeInfo& info, int index);
// "Object: cylinder": which panel and which solid, as the entries' description.
QString DimensionEntryDescription(const ShapeInfo& info, ShapeSide side);
// "Drawing of the cylinder: a is the diameter, b is the length".
QString DrawingName(const ShapeInfo& info);

// The blank drawing's name while the type box holds a text that names no solid.
QString UnknownSolidName(const QString& typeText);

// Said before the totals when an add's type names no solid: nothing was added and the
// weight was worked out again with the density entered.
QString NothingAddedNote(const QString& typeText);

// Gives an editable type box its accessible name in place of its current text, which then
// is its value.
void NameByRole(QComboBox* box);
// A group box whose unit labels a screen reader does not step through.
void ListWithoutUnits(QGroupBox* group);
// Marks a unit label of such a group: the field it follows names its unit.
void SpeakWithField(QLabel* unit);

// An unseen notification that a screen reader announces each time Announce is called,
// whatever has the focus.
class TAnnouncer {
public:
    explicit TAnnouncer(QWidget* window);
    void Announce(const QString& text);

private:
    QWidget* notice_;
};

}  // namespace pondrix
