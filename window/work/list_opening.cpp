// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/work/list_opening.h"

#include "core/error_text.h"
#include "core/utf8_text.h"
#include "format/box_names.h"
#include "format/input_error.h"
#include "format/list_limits.h"
#include "format/parts_list_file.h"
#include "format/parts_list_run.h"
#include "model/model_steps.h"
#include "window/base/regular_file.h"
#include "window/base/step_count.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <istream>
#include <streambuf>
#include <utility>

namespace pondrix {

namespace {

// Reads bytes already in memory, and tells how far it has come.
class TBytesBuffer : public std::streambuf {
public:
    explicit TBytesBuffer(const QByteArray& bytes)
    {
        char* begin = const_cast<char*>(bytes.constData());  // only ever read
        setg(begin, begin, begin + bytes.size());
    }
    std::size_t Consumed() const { return static_cast<std::size_t>(gptr() - eback()); }
};

// Room for a last row and the header beyond the largest list kept.
constexpr std::size_t ROOM_BYTES = format::MAX_ROW_BYTES + 4096;

// "The parts list 'parts.csv' could not be opened: it is a folder".
// As the error box shows it.
std::string NotOpened(const QString& path, const QString& why)
{
    return ErrorBoxText(QStringLiteral("The parts list '%1' could not be opened: %2").arg(path, why).toStdString());
}

// "Row 2: 'Iron' is not in the material box; did you mean 'Iron ( Fe )'?", worked out only
// for the rows a box shows.
// A material the box lacks, whose row recorded its density, ran with that density.
std::string NameHintLine(const format::TListedStep& row, const MaterialCatalogue& materials)
{
    std::string hint = format::StepNameHint(row.step, materials).value_or("");
    if (row.step.kind == StepKind::Material && !row.step.density.empty())
        hint += " It ran with the density the row records, " + row.step.density + ".";
    return "Row " + std::to_string(row.row) + ": " + ReadableText(hint);
}

}  // namespace

TListOpening::TListOpening(QString path, std::string decimalSeparator, MaterialCatalogue materials)
    : path_(std::move(path)), decimalSeparator_(std::move(decimalSeparator)), materials_(std::move(materials))
{}

void TListOpening::Run()
{
    try {
        Open();
    } catch (const format::InputError& fault) {
        // Each quoted piece of the fault is shortened on its own already, and so is the path
        // here: the box shortens nothing again.
        result_ = {};
        result_.fault = ReadableText(fault.Describe(ShortenedPiece(path_.toStdString())));
        if (!result_.fault.empty() && result_.fault.back() > '.')
            result_.fault += '.';
    } catch (const std::exception& failure) {
        result_ = {};
        result_.fault = NotOpened(path_, QString::fromLocal8Bit(failure.what()));
    }
    perMille_ = 1000;
}

// The list, and the text the window keeps it in for recovery, written here too so that a long
// list holds up the window no more at its end than at its start.
void TListOpening::Open()
{
    std::optional<Session> session = RunFile();
    if (!session || cancelled_) {
        result_.written.clear();
        return;
    }
    result_.part = session->View().part;
    result_.note = session->View().note;
    result_.session = std::move(session);
}

// Read whole, then checked and run row by row in a session of its own: nothing the window
// shows changes until the last row ran. Each step kept is written for recovery as it is
// measured against the limits. The file's bytes go once the list has run.
std::optional<Session> TListOpening::RunFile()
{
    const auto notOpened = [this](const QString& why) {
        result_ = {};
        result_.fault = NotOpened(path_, why);
        return std::nullopt;
    };
    const TFileBytes file = ReadRegularFile(path_, qint64(format::MAX_LIST_BYTES));
    if (!file.fault.isEmpty())
        return notOpened(file.fault);
    TBytesBuffer bytes(file.bytes);
    std::istream in(&bytes);
    format::TPartsListReader reader(in, format::NameCheck::ByList, materials_);
    Session session(decimalSeparator_, Session::Keeping::PartsList);
    session.SetMaterials(materials_);
    // The list as saved is about the file with its results, at most the largest list kept:
    // room made once, so that the text is not copied as it grows.
    result_.written.reserve(std::min(3 * std::size_t(file.bytes.size()), format::MAX_LIST_BYTES) + ROOM_BYTES);
    format::TSavedListSize size(result_.written, decimalSeparator_);
    std::size_t kept = 0;  // steps the session keeps
    std::optional<std::string> tooLarge;
    // A model's file is named from the list's folder; a model the list records no volume of
    // is measured, and may be cancelled with the list.
    model::TModelSteps models(
        QFileInfo(path_).absolutePath().toStdString(), model::StlUnit::Millimetres,
        [this](long row, const std::string& note) {
            result_.modelNotes.push_back("Row " + std::to_string(row) + ": " + note);
        },
        model::ReadModel, [this](double) { return !cancelled_.load(std::memory_order_relaxed); });
    const auto take = [&](Session& runner, format::TListedStep& listed) -> const SessionView& {
        const bool measuring = listed.step.kind == StepKind::Model && listed.step.model.volume.empty();
        const SessionView& shown = models.Take(runner, listed.step, listed.row);
        if (measuring && models.LastMeasure().fault.empty())
            result_.measured.emplace_back(listed.step.model.file, models.LastMeasure());
        return shown;
    };
    format::RunPartsList(
        reader, session,
        [&](const format::TListedStep& listed, const SessionView& shown) {
            Note(listed, shown.error);
            if ((tooLarge = size.CountRow()))
                return false;
            // A reset step drops the steps kept before it; every other step is kept, the first
            // one after a reset in inches after the units step the list then starts again with.
            const std::size_t now = session.Steps().size();
            if (now <= kept) {
                size.Restart();
                kept = 0;
            }
            for (; kept < now; ++kept) {
                // The step just kept is the session's own; one kept before it by the same row
                // (the units step) is read back where the list keeps it.
                const PartsStepView step = kept + 1 < now ? session.Steps().View(kept) : ViewOf(session.LastKept());
                if (const auto fault = size.Keep(step))
                    throw format::InputError(listed.row, 0, "", *fault);
                if ((tooLarge = size.Whole()))
                    return false;
            }
            perMille_.store(int(bytes.Consumed() * 1000 / std::size_t(file.bytes.size())), std::memory_order_relaxed);
            return !cancelled_.load(std::memory_order_relaxed);
        },
        take);
    if (tooLarge)
        return notOpened(QString::fromStdString(*tooLarge));
    if (cancelled_)
        return std::nullopt;
    result_.lastRowUnended = reader.LastRowUnended();
    result_.densitiesChanged = changed_.Lines(materials_, decimalSeparator_);
    return session;
}

void TListOpening::Note(const format::TListedStep& listed, const std::string& error)
{
    ++result_.steps;
    if (!error.empty() && result_.failed++ == 0) {
        result_.firstFailedRow = listed.row;
        result_.firstFailure = error;
    }
    if (listed.namesNothing && std::size_t(result_.namingNothing++) < ROWS_LISTED)
        result_.firstNamingNothing.push_back(listed);
    if (listed.step.kind == StepKind::Material)
        changed_.Note(listed.row, listed.step.material, listed.step.density, materials_, listed.units);
}

QString OpenedNotice(const QString& fileName, const TOpenOutcome& opened)
{
    QString notice = QStringLiteral("Opened %1").arg(fileName);
    if (!opened.part.empty())
        notice += QStringLiteral(", part %1").arg(QString::fromUtf8(ReadableText(opened.part)));
    notice += QStringLiteral(": %1").arg(StepCount(opened.steps));
    if (opened.failed > 0)
        notice += QStringLiteral(", %1 failed").arg(opened.failed);
    if (!opened.note.empty())
        notice += QStringLiteral(". Note: %1").arg(QString::fromUtf8(ReadableText(opened.note)));
    return notice;
}

// However many rows failed or named nothing, the box stays a few lines long: the first
// failure, and the first rows naming nothing with a count of the others. Each line's quoted
// pieces are shortened on their own.
std::string OpenedBox(const QString& fileName, const TOpenOutcome& opened, const MaterialCatalogue& materials)
{
    if (opened.failed == 0 && opened.namingNothing == 0 && !opened.lastRowUnended && opened.modelNotes.empty() &&
        opened.densitiesChanged.empty())
        return {};
    std::string box = ErrorBoxText(OpenedNotice(fileName, opened).toStdString());
    if (opened.failed > 0)
        box += " The first is row " + std::to_string(opened.firstFailedRow) + ": " + opened.firstFailure;
    if (opened.lastRowUnended)
        box += "\nThe last row has no line end: the file may be unfinished.";
    for (const std::string& note : opened.modelNotes)
        box += "\n" + ErrorBoxText(note);
    if (opened.namingNothing > 0)
        box += "\nRows that name no material or solid of the lists ran as typed:";
    for (const format::TListedStep& row : opened.firstNamingNothing)
        box += '\n' + NameHintLine(row, materials);
    if (const long more = opened.namingNothing - long(opened.firstNamingNothing.size()); more > 0)
        box += "\nand " + std::to_string(more) + " more.";
    for (const std::string& line : opened.densitiesChanged)
        box += '\n' + ReadableText(line);
    return box;
}

}  // namespace pondrix
