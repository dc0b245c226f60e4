// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/materials/own_materials.h"

#include "core/session.h"
#include "format/materials_file.h"
#include "window/access/window_return.h"
#include "window/base/message_box.h"
#include "window/materials/materials_dialog.h"
#include "window/materials/own_materials_file.h"

#include <QWidget>

#include <memory>

namespace pondrix {

namespace {

// "2 own materials kept", as OK is heard.
QString KeptNotice(std::size_t count)
{
    // Only a count of 1 takes the singular; 0, after every own material was removed, gives "0 own
    // materials kept".
    return count == 1 ? QStringLiteral("1 own material kept") : QStringLiteral("%1 own materials kept").arg(count);
}

}  // namespace

TOwnMaterials::TOwnMaterials(Session& session, QWidget& window) : session_(session), window_(window) {}

// ReadFile sets read_, so the file is read at the first call only; later calls return what the
// session holds by then, including what OK put there.
const MaterialCatalogue& TOwnMaterials::Catalogue()
{
    if (!read_)
        ReadFile();
    return session_.Materials();
}

void TOwnMaterials::ReadFile()
{
    // Set before Take, which emits Changed: a listener that calls Catalogue would otherwise start
    // the reading again from within it.
    read_ = true;
    file_ = UserMaterialsFile();
    format::TMaterialsFile file = ReadOwnMaterialsFile(file_);
    // The text is built from the whole file, so it must be made before Take moves the materials
    // out.
    const std::string faults =
        file.faults.empty() ? std::string() : format::MaterialsFaultsText(file_.toStdString(), file);
    Take(std::move(file.materials));
    if (!faults.empty())
        ShowBox(BoxKind::Warning, faults);
}

void TOwnMaterials::Take(OwnMaterials materials)
{
    session_.SetMaterials(MaterialCatalogue(std::move(materials)));
    emit Changed(session_.Materials());
}

// Deleting null does nothing, and the destroyed signal of an open dialog sets dialog_ back to
// null.
void TOwnMaterials::CloseDialog() { delete dialog_; }

// The dialog begins with the file as it is now, which may differ from what the box read: another
// window may have changed it since.
void TOwnMaterials::Edit()
{
    // Called for its effect: the first reading is what sets file_, which the edit needs.
    Catalogue();
    // Shared with the save function given to the dialog, because the edit must outlive this
    // method, which returns while the dialog is still open.
    auto edit = std::make_shared<TMaterialsEdit>(file_, session_.DecimalSeparator());
    if (!edit->ReplaceText().empty())
        ShowBox(BoxKind::Warning, edit->ReplaceText());
    dialog_ = new TMaterialsDialog(&window_, edit->Begun(), session_.DecimalSeparator(), file_,
                                   [edit](const OwnMaterials& edited) { return edit->Save(edited); });
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QDialog::accepted, this, [this, dialog = dialog_] {
        Take(dialog->Saved());
        TellOutcome(window_, KeptNotice(dialog->Saved().size()));
    });
    connect(dialog_, &QObject::destroyed, this, [this] { dialog_ = nullptr; });
    dialog_->open();
}

}  // namespace pondrix
