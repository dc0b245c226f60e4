// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/materials/own_materials_file.h"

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
    if (!bytes.fault.isEmpty()) {
        file.faults.push_back({0, bytes.fault.toStdString()});
        return file;
    }
    return format::ReadMaterialsFile(std::string_view(bytes.bytes.constData(), std::size_t(bytes.bytes.size())));
}

QString WriteOwnMaterialsFile(const QString& path, const OwnMaterials& materials, const std::string& decimalSeparator)
{
    if (path.isEmpty())
        return QStringLiteral("no folder for it is known: neither XDG_CONFIG_HOME nor HOME is set");
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(path).path()).toStdString(), made);
    if (made)
        return QStringLiteral("its folder cannot be made (%1)").arg(QString::fromStdString(made.message()).toLower());
    std::ostringstream text;
    format::WriteMaterialsFile(text, materials, decimalSeparator);
    const std::string bytes = text.str();
    const QString fault = WriteWholeFile(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!fault.isEmpty())
        return QStringLiteral("it cannot be written (%1)").arg(fault.toLower());
    return {};
}

}  // namespace pondrix
