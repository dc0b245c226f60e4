// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/units/units_setting.h"

#include "format/list_words.h"
#include "format/materials_path.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>

namespace pondrix {

namespace {

// Keeps one units value in an INI file whose path is worked out from the environment on each call.
// Reading falls back to millimetres, while writing reports a failure as text for the caller; both
// use the same key, and the format functions turn the units into a name and back.
const QString UNITS_KEY = QStringLiteral("units");

}  // namespace

QString UnitsSettingPath()
{
    return QFile::decodeName(
        format::UserConfigPath("pondrix.conf", std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")).c_str());
}

// Most starts find no file: the settings are not set up for nothing.
Units ReadUnitsSetting()
{
    const QString path = UnitsSettingPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return Units::Millimetres;
    const QSettings settings(path, QSettings::IniFormat);
    const auto units = format::UnitsNamed(settings.value(UNITS_KEY).toString().toStdString());
    return units.value_or(Units::Millimetres);
}

QString KeepUnitsSetting(Units units)
{
    const QString path = UnitsSettingPath();
    if (path.isEmpty())
        return QStringLiteral("neither XDG_CONFIG_HOME nor HOME names a folder for it");
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(UNITS_KEY, QString::fromUtf8(format::UnitsName(units)));
    // QSettings puts off writing, so without sync() the status checked next would not yet tell of
    // a file that cannot be written.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("'%1' could not be written").arg(path);
    return {};
}

}  // namespace pondrix
