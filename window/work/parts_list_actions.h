// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the work: the window's parts list saved as a file, opened again (also by dropping
// the file on the window) and printed, reached by shortcuts and by the window's context menu.
#pragma once

#include "core/material_catalogue.h"
#include "core/parts_list.h"
#include "report/report_input.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QKeySequence;
class QPoint;
class QMenu;
class QWidget;

namespace pondrix {

class Session;
class TWorkKeeper;

// What the actions need of the window that holds them: the window itself, for its menu,
// drops and dialogs, and its session.
class TPartsListHost {
public:
    virtual QWidget& HostWindow() = 0;
    virtual const Session& CurrentSession() const = 0;
    // The density entry's text, which Save keeps when no add has read it yet.
    virtual std::string DensityEntryText() const = 0;
    // Takes a session that ran a parts list from a fresh start, and shows where it ends.
    // The list is given as WritePartsList wrote it, for the keeper of the window's lists.
    virtual void TakeSession(Session&& session, std::string_view written) = 0;
    // Tells a screen reader, whatever has the focus.
    virtual void Announce(const QString& text) = 0;
    // What keeps the window's lists and knows the recent ones.
    virtual TWorkKeeper& KeptWork() = 0;
    // The material box's materials, the user's own read first if they have not been yet.
    virtual const MaterialCatalogue& Materials() = 0;
    // Opens the dialog of the user's own materials.
    virtual void EditMaterials() = 0;

protected:
    ~TPartsListHost() = default;
};

enum class FileChoice { Save, Open };

// Asks the user for a file, as the standard file dialog does; an empty name means cancelled.
// Tests set their own chooser so that no dialog blocks them.
using FileChooser = std::function<QString(QWidget* parent, FileChoice choice, const QString& suggested)>;
void SetFileChooser(FileChooser chooser);

class TPartsListActions : public QObject {
    Q_OBJECT
public:
    explicit TPartsListActions(TPartsListHost& host);

    void Save();
    void Open();
    void OpenFile(const QString& path);
    void Print();
    // What Print prints: the list, the window's texts at its end, and the names of the user's
    // own materials, which the report says are so.
    TReportInput ReportInput();

    // The file the list was last opened from or saved to; empty before that.
    const QString& FileName() const { return fileName_; }
    // Reset starts a list that no file holds yet.
    void StartNewList() { fileName_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddAction(const QString& text, const QKeySequence& keys, void (TPartsListActions::*slot)());
    void ShowMenu(const QPoint& at);
    void ShowMenuByKeyboard();
    bool SaveTo(const QString& path);
    void OpenSoon(const QString& path);
    std::optional<PartsStep> PendingDensity() const;

    TPartsListHost& host_;
    QWidget& window_;
    QList<QAction*> actions_;
    QMenu* menu_ = nullptr;  // made when first shown
    QString fileName_;
};

}  // namespace pondrix
