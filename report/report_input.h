// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a printed report is made from: the window's parts list and what it shows at the end.
#pragma once

#include "core/parts_list.h"
#include "core/pieces.h"
#include "core/session.h"
#include "model/model_entry.h"

#include <QDate>
#include <QString>

#include <map>
#include <string>
#include <vector>

namespace pondrix {

// A quote is what a customer reads: the part as it is made, its totals and their cost. A
// history is every step as it was taken, undone ones and failures included.
enum class ReportForm { Quote, History };

struct TReportInput {
    PartsList steps;                          // each step with the texts shown after it
    SessionView final;                        // the material box, density entry and results at the end
    QString filePath;                         // the list's file; empty if not opened or saved since Reset
    std::string decimalSeparator = ".";       // the one the window's texts use
    QDate date;                               // the date on each page; a null date means today
    QString unsavedFolder;                    // where a list without a file suggests its PDF, as Save would
    std::vector<std::string> ownMaterials{};  // the names of the user's own materials, said to be so
    PieceTotals totals{};                     // of one piece and of all pieces, as the parts list shows them
    ReportForm form = ReportForm::Quote;
    // The price and the costs as the parts list shows them, with their currency: "2,10 €",
    // "4,87 €", "243,72 €"; empty where no price is given.
    QString price{};
    QString cost{};
    QString allCost{};
    // What was measured of the models the steps name, by the file a step names: their boxes
    // and drawings. A model step whose file was not measured in this run shows neither.
    std::map<std::string, model::TModelMeasure> models{};
};

}  // namespace pondrix
