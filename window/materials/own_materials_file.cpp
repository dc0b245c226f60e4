// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/materials/own_materials_file.h"

#include "core/error_text.h"
#include "core/number_text.h"
#include "core/own_materials_merge.h"
#include "format/input_error.h"
#include "format/materials_path.h"
#include "window/base/regular_file.h"
#include "window/base/whole_file.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace pondrix {

// Reads and writes the file of own materials and applies an edit of them as a three-way merge.
// TMaterialsEdit reads the file once as its base; Save reads it again, merges the base, the edited
// table and the file, and either writes the result or hands the conflicts back for the table. The
// base moves on after a conflict and after a write, so the next Save compares with what the file
// was last known to hold. Failures come back as text, and the functions here show no box
// themselves.
QString UserMaterialsFile()
{
    return QFile::decodeName(format::UserMaterialsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")).c_str());
}

format::TMaterialsFile ReadOwnMaterialsFile(const QString& path)
{
    format::TMaterialsFile file;
    // A link that leads nowhere counts as no file, as a missing file does.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return file;
    const TFileBytes bytes = ReadRegularFile(path, qint64(format::MAX_MATERIALS_FILE_BYTES));
    // A failed read becomes a fault in the result, without materials, so callers handle it through
    // the same list as faults found in the text.
    if (!bytes.fault.isEmpty()) {
        file.faults.push_back({0, bytes.fault.toStdString()});
        return file;
    }
    return format::ReadMaterialsFile(std::string_view(bytes.bytes.constData(), std::size_t(bytes.bytes.size())));
}

QString WriteOwnMaterialsFile(const QString& path, const OwnMaterials& materials, const std::string& decimalSeparator,
                              const format::TMaterialsForm& over)
{
    if (path.isEmpty())
        return QStringLiteral("no folder for it is known: neither XDG_CONFIG_HOME nor HOME is set");
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(path).path()).toStdString(), made);
    // The error code decides, not the returned bool, which is also false when the folder is
    // already there.
    if (made)
        return QStringLiteral("its folder cannot be made (%1)").arg(QString::fromStdString(made.message()).toLower());
    // The text is made in memory first, so the file is not touched until all of it is ready.
    std::ostringstream text;
    format::WriteMaterialsFile(text, materials, decimalSeparator, over);
    const std::string bytes = text.str();
    const QString fault = WriteWholeFile(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!fault.isEmpty())
        return QStringLiteral("it cannot be written (%1)").arg(fault.toLower());
    return {};
}

namespace {

// The reason the file was not read: its first fault.
std::string NotRead(const format::TMaterialsFile& file) { return file.faults.front().reason; }

// "7850", "7850 at 2.1 a kilogram" where a price is given, or the word for a material gone.
std::string Density(const std::optional<float>& density, const std::optional<float>& price, std::string_view separator,
                    std::string_view gone)
{
    // An absent density means the name is gone on that side, and any price is then left out.
    if (!density)
        return std::string(gone);
    std::string text = FormatDensity(*density, separator);
    if (price)
        text += " at " + FormatDensity(*price, separator) + " a kilogram";
    return text;
}

// One line a name: "'Steel': 7850 here, 7900 in the file; both are in the table."
std::string ConflictsText(const std::vector<OwnMaterialConflict>& conflicts, std::string_view separator)
{
    std::string text = "The own materials were not saved: the file was changed meanwhile where they were.";
    for (const OwnMaterialConflict& conflict : conflicts) {
        std::string line = format::Quoted(conflict.name) + ": " +
                           Density(conflict.ours, conflict.oursPrice, separator, "removed") + " here, " +
                           Density(conflict.theirs, conflict.theirsPrice, separator, "removed") + " in the file; ";
        // At least one side still has the name here. Removed in the table but 7900 in the file
        // gives "removed here, 7900 in the file; the file's is in the table"; the last branch is
        // the reverse, where the file dropped a name that the edit kept.
        if (conflict.ours && conflict.theirs)
            line += "both are in the table";
        else if (conflict.theirs)
            line += "the file's is in the table";
        else
            line += "this one stays in the table";
        text += "\n" + ErrorBoxText(line);
    }
    return text + "\nKeep one of each in the table, then press OK.";
}

}  // namespace

TMaterialsEdit::TMaterialsEdit(QString path, std::string decimalSeparator)
    : path_(std::move(path)), decimalSeparator_(std::move(decimalSeparator))
{
    // Only the materials are kept from this reading; Save takes the form from its own, later one.
    const format::TMaterialsFile file = ReadOwnMaterialsFile(path_);
    base_ = file.materials;
    if (file.RefusedWhole()) {
        replace_ = ErrorBoxText("The own materials file " + format::Quoted(path_.toStdString()) +
                                " was not read: " + NotRead(file) + ".") +
                   "\nOK replaces it with the materials of the table; Cancel leaves it as it is.";
        // The caller shows ReplaceText before the dialog opens, so the first OK need not ask
        // again.
        replaceTold_ = true;
    }
}

TMaterialsSaved TMaterialsEdit::Save(const OwnMaterials& edited)
{
    TMaterialsSaved outcome;
    const format::TMaterialsFile file = ReadOwnMaterialsFile(path_);
    // The file could be read when the edit began but not now. The first OK only reports this and
    // writes nothing; replaceTold_ lets the next one through.
    if (file.RefusedWhole() && !replaceTold_) {
        replaceTold_ = true;
        outcome.failure = QStringLiteral(
                              "it can no longer be read (%1); OK again replaces it with the materials of "
                              "the table")
                              .arg(QString::fromStdString(NotRead(file)));
        return outcome;
    }
    // A refused file offers nothing to merge with, so the edited table is taken whole and without
    // conflicts.
    const OwnMaterialsMerge merge =
        file.RefusedWhole() ? OwnMaterialsMerge{edited, {}} : MergeOwnMaterials(base_, edited, file.materials);
    if (!merge.conflicts.empty()) {
        outcome.conflicts = ConflictsText(merge.conflicts, decimalSeparator_);
        outcome.table = merge.materials;
        // The user has now been told of the file's version, so it becomes the base. If Steel was
        // 7850, the table says 7900 and the file 8000, the next OK compares with 8000; keeping
        // only 7900 then counts as a change made here alone.
        base_ = file.materials;
        return outcome;
    }
    // The form comes from the reading just made, not from the one at the start of the edit.
    outcome.failure = WriteOwnMaterialsFile(path_, merge.materials, decimalSeparator_, file.form);
    // After a failed write the base stays as it was, so another OK merges the same edit afresh.
    if (outcome.failure.isEmpty()) {
        outcome.saved = merge.materials;
        base_ = merge.materials;
    }
    return outcome;
}

}  // namespace pondrix
