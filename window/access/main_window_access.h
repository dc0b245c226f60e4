// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns from the main window beyond the on-screen texts: what each
// dimension means for the chosen solid, type boxes named for what they choose, units heard
// once with their fields, empty results heard as empty, and a notice that says what each step
// did.
#pragma once

#include <QString>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace pondrix {

struct ShapeInfo;
enum class ShapeSide;

// Spoken names of one dimension of a solid, for example "a, diameter of the cylinder, in
// millimetres", for the entry and for its "a =" label alike: a screen reader names a field by
// its label, so the label carries the unit too. index is 0, 1 or 2 for a, b or c.
QString DimensionEntryName(const ShapeInfo& info, int index);
QString DimensionLabelName(const ShapeInfo& info, int index);
// "Object: cylinder": which panel and which solid, as the entries' description.
QString DimensionEntryDescription(const ShapeInfo& info, ShapeSide side);
// "Drawing of the cylinder: a is the diameter, b is the length".
QString DrawingName(const ShapeInfo& info);

// The blank drawing's name while the type box holds a text that names no solid.
QString UnknownSolidName(const QString& typeText);

// Gives an editable type box its accessible name in place of its current text, which then
// is its value.
void NameByRole(QComboBox* box);
// A group box whose unit labels a screen reader does not step through.
void ListWithoutUnits(QGroupBox* group);
// Marks a unit label of such a group: the field it follows names its unit.
void SpeakWithField(QLabel* unit);
// A result field whose name says when it is empty: "Weight in kilograms, empty".
void SpeakEmptyAsSuch(QLineEdit* result);
// F1, the key every desktop user tries for help, presses the window's Help button.
void HelpOnF1(QWidget& window, QAbstractButton& help);

// A shown number as it is spoken: without the zeros that end its fraction, so "1.5624000000"
// is heard as "1.5624" and "2.0000000000" as "2". Whole numbers keep their zeros.
QString SpokenNumber(const QString& shown);

// An unseen notification that a screen reader announces whatever has the focus. A handler
// may announce more than once; only its last word is heard, once it has finished, and only
// once the window is active: an outcome told while a dialog still has the focus (a file
// dialog closing, a message box) waits for the window's return, since a screen reader drops
// what a window without the focus says.
class TAnnouncer {
public:
    explicit TAnnouncer(QWidget* window);

    // "Weight 1.5624 kilograms, volume 0.00019843 cubic metres", from the fields' texts.
    void AnnounceTotals(const QString& weight, const QString& volume);
    // "Undone: weight 1.5748 kilograms, volume 0.0002 cubic metres".
    void AnnounceUndo(const QString& weight, const QString& volume);
    // An add whose type names no solid: "Nothing added: no solid is named 'Cylnder'. Worked out
    // again: weight 0 kilograms, volume 0 cubic metres", as the weight is, with the density entered.
    void AnnounceNothingAdded(const QString& typeText, const QString& weight, const QString& volume);
    // "Reset: everything cleared".
    void AnnounceReset();
    // "Density 7874 kilograms per cubic metre", once the material box shows one of its list's
    // materials; a name still being typed says nothing. A weight worked out with another
    // density adds ", weight not yet worked out again": the next add works it out.
    void AnnounceDensity(const QComboBox& material, const QString& density, bool reweighPending);

    // Any other outcome, in words.
    void Announce(const QString& text);

private:
    void SayWhenActive();
    void ShowNotice();

    QWidget* window_;
    QWidget* notice_;
    QObject* activation_ = nullptr;  // watches for the window's return, made when first needed
    QString pending_;
};

}  // namespace pondrix
