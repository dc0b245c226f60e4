// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's notices to a screen reader: what each step did, in words.
#pragma once

#include <QString>

class QComboBox;
class QObject;
class QWidget;

namespace pondrix {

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
    void SayWhenActive();
    void ShowNotice();

    QWidget* window_;
    QWidget* notice_;
    QObject* activation_ = nullptr;  // watches for the window's return, made when first needed
    QString pending_;
};

}  // namespace pondrix
