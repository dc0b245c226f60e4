// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window/material_box.h"

#include "core/materials.h"
#include "window/materials/own_materials.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

namespace pondrix {

// Nothing is read while the window starts: the file waits for the first use of the box.
TMaterialBox::TMaterialBox(QComboBox& box, TOwnMaterials& materials) : QObject(&box), box_(box), materials_(materials)
{
    box_.installEventFilter(this);
    if (box_.lineEdit())
        box_.lineEdit()->installEventFilter(this);
    connect(&materials_, &TOwnMaterials::Changed, this, &TMaterialBox::Show);
}

bool TMaterialBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        materials_.Catalogue();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The own materials take the places between the built-in materials and "Other"; the box's
// text stays as it was, and no change of it is signalled, as the material was not chosen. The
// text is set again only where a removed item took it away: a screen reader would otherwise
// hear it replaced, on the box's first focus ahead of the focus itself.
void TMaterialBox::Show(const MaterialCatalogue& materials)
{
    // Once read, the materials change only through the dialog.
    box_.removeEventFilter(this);
    if (box_.lineEdit())
        box_.lineEdit()->removeEventFilter(this);
    const QSignalBlocker quiet(&box_);
    const QString text = box_.currentText();
    // Removed and added in one go each: one at a time, a long list would take a time that grows
    // with the square of its length.
    const int builtIn = int(MaterialTable().size());
    box_.model()->removeRows(builtIn, box_.count() - builtIn - 1);
    QStringList names;
    names.reserve(qsizetype(materials.Own().size()));
    for (const OwnMaterial& material : materials.Own())
        names << QString::fromUtf8(material.name);
    box_.insertItems(builtIn, names);
    if (box_.currentText() != text) {
        box_.setCurrentIndex(box_.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        box_.setEditText(text);
    }
}

}  // namespace pondrix
