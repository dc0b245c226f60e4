// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the work: the window's parts list saved as a file, opened again (also by dropping
// the file on the window) and printed, reached by shortcuts and by the window's context menu,
// which also offers the user's own materials and the units.
#pragma once

#include "core/parts_list.h"
#include "report/report_input.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QKeySequence;
class QPoint;
class QMenu;
class QWidget;

namespace pondrix {

class TAnnouncer;
class TModelActions;
class TWork;

enum class FileChoice { Save, Open, Model };

// Asks the user for a file, as the standard file dialog does; an empty name means cancelled.
// Tests set their own chooser so that no dialog blocks them.
using FileChooser = std::function<QString(QWidget* parent, FileChoice choice, const QString& suggested)>;
void SetFileChooser(FileChooser chooser);
QString ChooseFile(QWidget* parent, FileChoice choice, const QString& suggested);

class TPartsListActions : public QObject {
    Q_OBJECT
public:
    // The actions act on the work, in the window, and tell a screen reader what they did.
    TPartsListActions(TWork& work, QWidget& window, TAnnouncer& announcer);

    void Save();
    void Open();
    // The outcome is told in the window given, where the action was taken, or else in the
    // main window.
    void OpenFile(const QString& path, QWidget* from = nullptr);
    // A model file (by its name) is added as a model, any other file opened as a list: the
    // command line's file and a dropped one.
    void OpenAnyFile(const QString& path);
    void AddModel();
    void Print();
    // One more action of the window's menu, after those above and before Recent work.
    void AddMenuAction(QAction* action) { actions_ << action; }
    // What Print prints: the list, the window's texts at its end, and the names of the user's
    // own materials, which the report says are so.
    TReportInput ReportInput();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddAction(const QString& text, const QKeySequence& keys, void (TPartsListActions::*slot)());
    void ShowMenu(const QPoint& at);
    void ShowMenuByKeyboard();
    bool SaveTo(const QString& path);
    void TellIn(QWidget* from, const QString& text);
    void OpenSoon(const QString& path);

    TWork& work_;
    QWidget& window_;
    TAnnouncer& announcer_;
    TModelActions* models_;
    QList<QAction*> actions_;
    QMenu* menu_ = nullptr;  // made when first shown
    bool saving_ = false;    // while Save writes the work's list away from the window
};

}  // namespace pondrix
