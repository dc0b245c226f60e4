// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a shown main window the way a user does: by control name, keys and clicks.
#pragma once

#include "window/base/message_box.h"
#include "window/help/help_viewer_owner.h"
#include "window/main_window/cspin_edit.h"
#include "window/main_window/main_window.h"
#include "window/main_window/main_window_layout.h"
#include "window/pictures/shape_pictures.h"
#include "window/units/units_setting.h"

#include <QAbstractItemView>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pondrix::testing {

// Records what the error display would show, for as long as it lives.
class TErrorRecorder {
public:
    TErrorRecorder()
    {
        SetErrorSink([this](const QString& text, const QString& caption) {
            texts << text;
            captions << caption;
        });
    }
    ~TErrorRecorder() { SetErrorSink({}); }
    TErrorRecorder(const TErrorRecorder&) = delete;
    TErrorRecorder& operator=(const TErrorRecorder&) = delete;

    QStringList texts;
    QStringList captions;
};

// A control's object name, from the layout's handle for it.
inline QString Name(std::string_view handle) { return QString::fromLatin1(handle.data(), qsizetype(handle.size())); }

// Both images as plain RGB, so a picture box's pixmap compares with a stored picture.
inline QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The units the next window starts in, as its settings file keeps them: none removes the
// file, as on a machine where no choice was ever made.
inline void SetUnitsSetting(std::optional<Units> units)
{
    const QString path = UnitsSettingPath();
    QFile::remove(path);
    if (units)
        QVERIFY(KeepUnitsSetting(*units).isEmpty());
}

class TFormDriver {
public:
    // A window that starts as one on a machine where no units were chosen, unless told to
    // start with the settings file as it is.
    enum class Setting { None, AsItIs };
    explicit TFormDriver(Setting setting = Setting::None) : form(MakeForm(setting, help))
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Controls are named by the layout's handles (FORM.volumeField, OBJECT_PANEL.typeBox), so
    // that a renamed control is one edit.
    template <typename T = QWidget>
    T* Find(std::string_view name) const
    {
        T* control = form->findChild<T*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
        if (!control)
            qFatal("no control %.*s", int(name.size()), name.data());
        return control;
    }

    // Picks an item of a type box, as a click in its list does.
    void Choose(std::string_view box, const QString& item) const
    {
        auto* combo = Find<QComboBox>(box);
        const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(index >= 0, qPrintable(item));
        combo->setCurrentIndex(index);
    }

    // Picks an item with the mouse: opens the box's list and clicks the item.
    void ChooseFromList(std::string_view box, const QString& item) const
    {
        auto* combo = Find<QComboBox>(box);
        const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(index >= 0, qPrintable(item));
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex row = list->model()->index(index, combo->modelColumn());
        list->scrollTo(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
        QTRY_VERIFY(!list->window()->isVisible());
    }

    // Replaces the text of an entry, type box or spin box by typing.
    void Type(std::string_view name, const QString& text) const
    {
        QWidget* control = Find(name);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(control, Qt::Key_Delete);
        else
            QTest::keyClicks(control, text);
    }

    // Replaces an entry's text as a paste does: for texts that keys cannot type.
    void Paste(std::string_view entry, const QString& text) const
    {
        auto* line = Find<QLineEdit>(entry);
        line->setFocus();
        line->selectAll();
        line->insert(text);
    }

    void Click(std::string_view button) const { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

    QString Text(std::string_view name) const
    {
        QWidget* control = Find(name);
        if (auto* entry = qobject_cast<QLineEdit*>(control))
            return entry->text();
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->currentText();
        if (auto* spin = qobject_cast<TCSpinEdit*>(control))
            return spin->text();
        qFatal("%.*s has no text", int(name.size()), name.data());
    }

    // True when the picture box shows the named stored picture, which must exist.
    bool Shows(std::string_view box, const QString& picture) const
    {
        const QImage stored = LoadPicture(picture);
        return !stored.isNull() && Rgb(Find<QLabel>(box)->pixmap().toImage()) == Rgb(stored);
    }

    // Chooses the units as a user does: Shift+F10 opens the window's menu, U its "Units" and
    // M or I the item.
    void ChooseUnits(Units units) const
    {
        QTest::keyClick(Find(FORM.undoButton), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = form->findChild<QMenu*>(QStringLiteral("PartsListMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_U);
        auto* unitsMenu = form->findChild<QMenu*>(QStringLiteral("UnitsMenu"));
        QVERIFY(unitsMenu);
        QTRY_VERIFY(unitsMenu->isVisible());
        QTest::keyClick(unitsMenu, units == Units::Inches ? Qt::Key_I : Qt::Key_M);
        QTRY_VERIFY(!menu->isVisible());
        // A window manager gives the window back its activation when a menu closes; the
        // offscreen platform leaves it with the menu.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Iron ( Fe ), two plates 100 x 50 x 20 added, a hole 10 x 20 cut: 0.0001984300 m3,
    // 1.5624000000 kg.
    void TypicalRun() const
    {
        ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
        ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
        Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
        Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("50"));
        Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("20"));
        Type(OBJECT_PANEL.quantity, QStringLiteral("2"));
        Click(OBJECT_PANEL.addButton);
        ChooseFromList(APERTURE_PANEL.typeBox, QStringLiteral("Cylinder"));
        Type(APERTURE_PANEL.rows[0].entry, QStringLiteral("10"));
        Type(APERTURE_PANEL.rows[1].entry, QStringLiteral("20"));
        Click(APERTURE_PANEL.addButton);
    }

    THelpViewerOwner help;
    std::unique_ptr<TForm1> form;

private:
    static std::unique_ptr<TForm1> MakeForm(Setting setting, THelpViewerOwner& help)
    {
        if (setting == Setting::None)
            SetUnitsSetting(std::nullopt);
        return std::make_unique<TForm1>(help);
    }
};

}  // namespace pondrix::testing
