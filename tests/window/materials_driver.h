// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the user's own materials as a user meets them: the configuration folder that holds
// their file, the material box's items, and the dialog that edits them, by keys.
#pragma once

#include "form_driver.h"
#include "window/materials/materials_dialog.h"
#include "window/materials/own_materials.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace pondrix::testing {

inline const QString MATERIAL_BOX = QString::fromLatin1(FORM.materialBox.data(), qsizetype(FORM.materialBox.size()));

inline const QStringList BUILT_IN{
    QStringLiteral("Iron ( Fe )"),
    QStringLiteral("Aluminium ( Al )"),
    QStringLiteral("Copper ( Cu )"),
    QStringLiteral("Bronze"),
    QStringLiteral("Brass"),
    QStringLiteral("Silver ( Ag )"),
    QStringLiteral("Gold ( Au )"),
    QStringLiteral("Lead ( Pb )"),
    QStringLiteral("Magnesium ( Mg )"),
    QStringLiteral("Tin ( Sn )"),
    QStringLiteral("Zinc ( Zn )"),
    QStringLiteral("Mercury ( Hg )"),
    QStringLiteral("Concrete"),
    QStringLiteral("Brick"),
    QStringLiteral("Ice"),
    QStringLiteral("Glass"),
    QStringLiteral("Benzine"),
    QStringLiteral("Water"),
    QStringLiteral("Oil"),
    QStringLiteral("Spirit"),
};

inline QStringList BoxWith(const QStringList& own) { return BUILT_IN + own + QStringList{QStringLiteral("Other")}; }

// A configuration folder of the test's own, where the window looks for the materials file.
class TConfigFolder {
public:
    TConfigFolder() : previous_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
    }
    ~TConfigFolder() { qputenv("XDG_CONFIG_HOME", previous_); }
    TConfigFolder(const TConfigFolder&) = delete;
    TConfigFolder& operator=(const TConfigFolder&) = delete;

    QString Path() const { return folder_.path(); }
    QString File() const { return folder_.filePath(QStringLiteral("pondrix/materials.csv")); }
    void Write(const QByteArray& bytes) const
    {
        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("pondrix")));
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray Read() const
    {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

private:
    QByteArray previous_;
    QTemporaryDir folder_;
};

inline QStringList Items(const TFormDriver& d)
{
    auto* box = d.Find<QComboBox>(FORM.materialBox);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The first use of the material box: the keyboard reaches it.
inline void UseMaterialBox(const TFormDriver& d) { d.Find(FORM.materialBox)->setFocus(); }

// A key's work done: an item view commits an editor's text, and moves the focus, by posted
// calls.
inline void Settle() { QCoreApplication::processEvents(); }

// Where the keyboard is once what the last key started is done.
inline QWidget* Focus()
{
    Settle();
    return QApplication::focusWidget();
}

inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focus(), key, modifiers);
    Settle();
}

inline void Keys(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClicks(Focus(), QString(c));
    Settle();
}

// Alt and the button's underlined letter, as a user presses them; the button clicks itself a
// moment later, as its press is shown first.
inline void Mnemonic(Qt::Key letter)
{
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* button : QApplication::activeWindow()->findChildren<QAbstractButton*>())
        if (button->shortcut() == QKeySequence(Qt::ALT | letter))
            pressed = button;
    QVERIFY2(pressed, "no button has that letter");
    QSignalSpy clicked(pressed, &QAbstractButton::clicked);
    QTest::keyClick(Focus(), letter, Qt::AltModifier);
    QVERIFY(clicked.count() == 1 || clicked.wait());
}

// Opens the dialog as a user does: the context menu by Shift+F10, then its M.
inline TMaterialsDialog* OpenDialogByKeys(const TFormDriver& d)
{
    QTest::keyClick(d.Find(OBJECT_PANEL.rows[0].entry), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = d.form->findChild<QMenu*>(QStringLiteral("PartsListMenu"));
    if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return nullptr;
    QTest::keyClick(menu, Qt::Key_M);
    if (!QTest::qWaitFor([&d] {
            return d.form->Work().OwnMaterials().Dialog() && d.form->Work().OwnMaterials().Dialog()->isVisible();
        }))
        return nullptr;
    TMaterialsDialog* dialog = d.form->Work().OwnMaterials().Dialog();
    // The offscreen platform has no window manager to activate a new window, as a desktop's does.
    dialog->activateWindow();
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }) ? dialog : nullptr;
}

inline QTableWidget* TableOf(TMaterialsDialog* dialog)
{
    return dialog->findChild<QTableWidget*>(QString::fromLatin1(MATERIALS_DIALOG.table.data()));
}

// Each row as "name | density".
inline QStringList Rows(QTableWidget* table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + QStringLiteral(" | ") + table->item(row, 1)->text();
    return rows;
}

}  // namespace pondrix::testing
