// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's notices to a screen reader: what each step did, in words.
#pragma once

#include "core/units.h"

#include <QString>

class QComboBox;
class QWidget;

namespace pondrix {

// What the window tells a screen reader of its steps, in words, through its notice: an unseen
// notification that the reader announces whatever has the focus. A handler may announce more
// than once; only its last word is heard, once it has finished, and only once the window is
// active again after any dialog or menu, with the reader back on its focused control (see
// window_return.h, whose TellOutcome reaches the same notice from anywhere in the window).
class TAnnouncer {
public:
    explicit TAnnouncer(QWidget* window);

    // The units the totals and densities are said in: "kilograms", "cubic metres", or
    // "pounds", "cubic inches".
    void SetUnits(Units units) { units_ = units; }
    // "Inches and pounds: weight 20.419 pounds, volume 72 cubic inches", after a switch; the
    // totals only where the fields show them.
    void AnnounceUnits(const QString& weight, const QString& volume);

    // "Weight 1.5624 kilograms, volume 0.00019843 cubic metres", from the fields' texts.
    void AnnounceTotals(const QString& weight, const QString& volume);
    // "Undone: weight 1.5748 kilograms, volume 0.0002 cubic metres".
    void AnnounceUndo(const QString& weight, const QString& volume);
    // An add whose type names no solid: "Nothing added: no solid is named 'Cylnder'. Worked out
    // again: weight 0 kilograms, volume 0 cubic metres", as the weight is, with the density entered.
    void AnnounceNothingAdded(const QString& typeText, const QString& weight, const QString& volume);
    // A model added: "Added bracket.step as an object: weight 1.5748 kilograms, volume 0.0002
    // cubic metres"; "Cut out hole.stl 4 times as an aperture: ...".
    void AnnounceModelAdded(const QString& fileName, bool cutOut, int quantity, const QString& weight,
                            const QString& volume);
    // "Reset: everything cleared".
    void AnnounceReset();
    // "Density 7874 kilograms per cubic metre", once the material box shows one of its list's
    // materials; a name still being typed says nothing. A weight worked out with another
    // density adds ", weight not yet worked out again": the next add works it out.
    void AnnounceDensity(const QComboBox& material, const QString& density, bool reweighPending);

    // Any other outcome, in words.
    void Announce(const QString& text);

private:
    QWidget* window_;
    Units units_ = Units::Millimetres;
};

}  // namespace pondrix
