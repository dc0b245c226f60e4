// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/materials/own_materials.h"

#include "core/materials.h"
#include "core/session.h"
#include "format/materials_file.h"
#include "window/base/message_box.h"
#include "window/materials/materials_dialog.h"
#include "window/materials/own_materials_file.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include <memory>

namespace pondrix {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Nothing is read while the window starts: the file waits for the first use of the box.
TOwnMaterials::TOwnMaterials(QComboBox& box, Session& session, QWidget& window)
    : QObject(&window), box_(box), session_(session), window_(window)
{
    box_.installEventFilter(this);
    if (box_.lineEdit())
        box_.lineEdit()->installEventFilter(this);
}

bool TOwnMaterials::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        Catalogue();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

const MaterialCatalogue& TOwnMaterials::Catalogue()
{
    if (!read_)
        Read();
    return session_.Materials();
}

void TOwnMaterials::Read()
{
    read_ = true;
    box_.removeEventFilter(this);
    if (box_.lineEdit())
        box_.lineEdit()->removeEventFilter(this);
    file_ = UserMaterialsFile();
    format::TMaterialsFile file = ReadOwnMaterialsFile(file_);
    const std::string faults =
        file.faults.empty() ? std::string() : format::MaterialsFaultsText(file_.toStdString(), file);
    Show(std::move(file.materials));
    if (!faults.empty())
        ShowWarningBox(faults);
}

// The own materials take the places between the built-in materials and "Other"; the box's
// text stays as it was, and no change of it is signalled, as the material was not chosen. The
// text is set again only where a removed item took it away: a screen reader would otherwise
// hear it replaced, on the box's first focus ahead of the focus itself.
void TOwnMaterials::Show(OwnMaterials materials)
{
    const QSignalBlocker quiet(&box_);
    const QString text = box_.currentText();
    // Removed and added in one go each: one at a time, a long list would take a time that
    // grows with the square of its length.
    const int builtIn = int(MaterialTable().size());
    box_.model()->removeRows(builtIn, box_.count() - builtIn - 1);
    QStringList names;
    names.reserve(qsizetype(materials.size()));
    for (const OwnMaterial& material : materials)
        names << Q(material.name);
    box_.insertItems(builtIn, names);
    if (box_.currentText() != text) {
        box_.setCurrentIndex(box_.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        box_.setEditText(text);
    }
    session_.SetMaterials(MaterialCatalogue(std::move(materials)));
}

void TOwnMaterials::CloseDialog() { delete dialog_; }

// The dialog begins with the file as it is now, which may differ from what the box read: another
// window may have changed it since.
void TOwnMaterials::Edit()
{
    Catalogue();
    auto edit = std::make_shared<TMaterialsEdit>(file_, session_.DecimalSeparator());
    if (!edit->ReplaceText().empty())
        ShowWarningBox(edit->ReplaceText());
    dialog_ = new TMaterialsDialog(&window_, edit->Begun(), session_.DecimalSeparator(), file_,
                                   [edit](const OwnMaterials& edited) { return edit->Save(edited); });
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QDialog::accepted, this, [this, dialog = dialog_] { Show(dialog->Saved()); });
    connect(dialog_, &QObject::destroyed, this, [this] { dialog_ = nullptr; });
    dialog_->open();
}

}  // namespace pondrix
