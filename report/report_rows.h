// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report's content as texts: one row a step and the closing summary, before any layout.
// Every figure comes from the core; every text taken from an entry or a file is shown by the
// core's one text rule (ShownPiece).
#pragma once

#include "model/model_entry.h"
#include "report/report_input.h"

#include <QString>

#include <vector>

namespace pondrix {

struct TReportDimension {
    QString letter;   // "a", "b" or "c"
    QString value;    // the entry's text with its unit, "100 mm" or "1 1/2 in"
    QString meaning;  // what the letter measures on this solid
};

struct TReportRow {
    QString number;   // the step's place in the list, from 1
    QString step;     // "Material", "Density", "Object", "Aperture", "Undo", "Reset", "Units", "Model"
    QString subject;  // the material, the density, the solid's name, the units or the model file's
    QString note;     // what an undo or a reset did: "Undo: back to the totals before step 4"
    QString picture;  // the solid's drawing, empty where there is none
    std::vector<TReportDimension> dimensions;
    // A model: its line drawing where it was measured in this run, and what is known of it in
    // the dimensions' place: "cut out as an aperture", "fits in 100 × 50 × 20 mm", "volume
    // measured from the file".
    std::vector<model::TSegment> drawing;
    std::vector<QString> modelLines;
    QString quantity;
    // The volume rule with the numbers put in, its result and the step's signed share:
    // "V = 0.7853975 × 10² × 20 mm³ = 1 570.795 mm³; × 1 = -0.0000015708 m³".
    QString formula;
    QString error;  // the error box's text of a failed step
    // The step's own signed volume, "-0.0000015708", and the result texts shown after it; in
    // a list that changes its units each with its unit, "-0.0000015708 m³", as the columns'
    // titles then name none.
    QString share;
    QString volume;
    QString weight;
};

// The note under the totals, once.
inline constexpr char FIVE_DIGITS_NOTE[] =
    "Volumes and weights are rounded to five significant digits and written with ten decimals; from 100000 up "
    "the scientific form is used: 1.2346E6 is 1.2346 × 10⁶.";
// After it where a cost is shown.
inline constexpr char COST_NOTE[] = "Costs are worked out from the unrounded weight and rounded once to cents.";

struct TReportSummary {
    // What the weight was worked out with: the material box and the density as the add that
    // worked it out read them; the window's own texts where no add has. A material line is
    // left out where the box names none ("Choose Material").
    QString material;
    QString density;
    QString pieces;       // how many are made: "50"
    QString volumeLabel;  // "Volume of one piece"
    QString volume;       // of one piece, with their units
    QString weightLabel;  // "Weight of one piece"
    QString weight;
    QString allVolumeLabel;  // "Volume of all 50 pieces"
    QString allVolume;       // of all pieces, with their units
    QString allWeightLabel;  // "Weight of all 50 pieces"
    QString allWeight;
    QString volumeNote;  // "More is cut out than added." beside a net volume below zero
    // Where a price is given: "2,10 € per kg", and the costs with their labels, "Material cost
    // of one piece" and "Material cost of all 50 pieces".
    QString price;
    QString costLabel;
    QString cost;
    QString allCostLabel;
    QString allCost;
    // Where the window now shows another material or density than the weight was worked out
    // with: "The window now shows Copper (8940 kg/m³); the weight above is at 7874 kg/m³, as of
    // the last add."
    QString otherShown;
};

struct TReportTexts {
    QString fileLine;  // "File: plates.csv"; empty for a list not opened or saved since Reset
    QString part;      // the part's name and its note, shown by the one text rule; empty if none
    QString note;
    // The units the volume and weight columns are in, "m³" and "kg" or "in³" and "lb", where
    // the whole list is in one units; empty where it changes them.
    QString volumeUnit;
    QString weightUnit;
    // A row a step for the history; for the quote, a row a step of the composition, numbered
    // from 1 as the parts list numbers them, a material's row with the density it gave.
    std::vector<TReportRow> rows;
    TReportSummary summary;
    QString notes;  // the line under the totals: FIVE_DIGITS_NOTE, and COST_NOTE in a quote with a price
};

TReportTexts ReportTexts(const TReportInput& input);

}  // namespace pondrix
