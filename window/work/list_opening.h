// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a parts list as a job that may run on a thread of its own: the file is read,
// checked and run in a session of its own, which the window takes only once the whole list
// ran; until then, and if the job is cancelled, the window stays as it was.
#pragma once

#include "core/session.h"
#include "format/recorded_density.h"
#include "format/step_reader.h"
#include "model/model_entry.h"
#include "window/work/progress_wait.h"

#include <QString>

#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pondrix {

// What opening a list came to.
struct TOpenOutcome {
    std::string fault;               // the error box's text when the list did not open
    std::optional<Session> session;  // the list run from a fresh start, when it opened
    std::string written;             // its steps as WritePartsList writes them
    long steps = 0;                  // rows read
    long failed = 0;                 // steps whose error box showed
    long firstFailedRow = 0;
    std::string firstFailure;                             // its error box text
    long namingNothing = 0;                               // rows whose material or type names no item of its box
    std::vector<format::TListedStep> firstNamingNothing;  // the first of those, as many as a box lists
    bool lastRowUnended = false;                          // the file may be unfinished
    std::string part;                                     // the part's name and its note, as the list ends
    std::string note;
    // "Row 3: 'bracket.step' has changed since the list recorded its volume; the recorded
    // volume is used", once a file.
    std::vector<std::string> modelNotes;
    // The models measured from their files as the list ran, by the file their step names.
    std::vector<std::pair<std::string, model::TModelMeasure>> measured;
    // A line for each own material whose density changed since the list recorded another one,
    // which the list then ran with.
    std::vector<std::string> densitiesChanged;
};

// The rows naming nothing that a box lists; more are counted.
inline constexpr std::size_t ROWS_LISTED = 10;

class TListOpening final : public TCancellableWork {
public:
    // The own materials given are those of the window as the list opens.
    TListOpening(QString path, std::string decimalSeparator, MaterialCatalogue materials);

    // Reads and runs the list. Any thread may run it; it stops soon after Cancel, with nothing.
    void Run() override;
    void Cancel() override { cancelled_ = true; }
    // How far Run has come through the file, from 0 to 1000.
    int PerMille() const override { return perMille_; }

    // Once Run has returned.
    TOpenOutcome& Result() { return result_; }

private:
    void Open();
    std::optional<Session> RunFile();
    void Note(const format::TListedStep& listed, const std::string& error);

    QString path_;
    std::string decimalSeparator_;
    MaterialCatalogue materials_;
    format::TChangedDensities changed_;
    std::atomic<bool> cancelled_{false};
    std::atomic<int> perMille_{0};
    TOpenOutcome result_;
};

// The notice a screen reader hears, "Opened parts.csv: 3 steps, 1 failed", with the part and
// the note where the list names them: "Opened flange.csv, part Flange DN150: 9 steps. Note:
// deburred".
QString OpenedNotice(const QString& fileName, const TOpenOutcome& opened);
// The warning box's text, a line for each kind of news, when a step failed, the last row
// had no line end, a row named nothing or a model's file differs from what the list recorded;
// else empty. Names are hinted at from the materials
// the list ran with.
std::string OpenedBox(const QString& fileName, const TOpenOutcome& opened, const MaterialCatalogue& materials);

}  // namespace pondrix
