// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/work/parts_list_actions.h"

#include "core/session.h"
#include "window/access/announcer.h"
#include "window/access/window_return.h"
#include "window/base/message_box.h"
#include "window/base/step_count.h"
#include "window/recovery/folders.h"
#include "window/recovery/recent_work_menu.h"
#include "window/units/units_menu.h"
#include "window/work/list_opening.h"
#include "window/work/list_saving.h"
#include "window/work/model_actions.h"
#include "window/work/progress_wait.h"
#include "window/work/report_loader.h"
#include "window/work/work.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

namespace pondrix {

namespace {

FileChooser& Chooser()
{
    static FileChooser chooser;
    return chooser;
}

QString ChooseWithDialog(QWidget* parent, FileChoice choice, const QString& suggested)
{
    const QString filter = QStringLiteral("Parts lists (*.csv);;All files (*)");
    if (choice == FileChoice::Save)
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Save parts list"), suggested, filter);
    if (choice == FileChoice::Model)
        return QFileDialog::getOpenFileName(
            parent, QStringLiteral("Add model"), suggested,
            QStringLiteral("Models (*.step *.stp *.stl *.STEP *.STP *.STL);;All files (*)"));
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open parts list"), suggested, filter);
}

// How long an Open that comes while a list is being saved waits before it looks again.
constexpr std::chrono::milliseconds WAIT_FOR_SAVE{100};

// The local file a drag carries, if it carries exactly one.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

}  // namespace

void SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }

QString ChooseFile(QWidget* parent, FileChoice choice, const QString& suggested)
{
    return Chooser() ? Chooser()(parent, choice, suggested) : ChooseWithDialog(parent, choice, suggested);
}

TPartsListActions::TPartsListActions(TWork& work, QWidget& window, TAnnouncer& announcer)
    : QObject(&window),
      work_(work),
      window_(window),
      announcer_(announcer),
      models_(new TModelActions(work, window, announcer, this))
{
    AddAction(QStringLiteral("&Save parts list…"), QKeySequence::Save, &TPartsListActions::Save);
    AddAction(QStringLiteral("&Open parts list…"), QKeySequence::Open, &TPartsListActions::Open);
    AddAction(QStringLiteral("&Print report…"), QKeySequence::Print, &TPartsListActions::Print);
    AddAction(QStringLiteral("A&dd model…"), QKeySequence(Qt::CTRL | Qt::Key_M), &TPartsListActions::AddModel);
    // The context menu opens by a right click on the window's surface, by the Menu key and
    // by Shift+F10, wherever the focus is.
    window_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowMenu(window_.mapToGlobal(at)); });
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* opens = new QAction(&window_);
        opens->setShortcut(keys);
        window_.addAction(opens);
        connect(opens, &QAction::triggered, this, &TPartsListActions::ShowMenuByKeyboard);
    }
    // A file dropped anywhere on the window opens, the entries included, which would
    // otherwise take its name as text.
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
    for (QWidget* child : window_.findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TPartsListActions::AddAction(const QString& text, const QKeySequence& keys, void (TPartsListActions::*slot)())
{
    auto* action = new QAction(text, &window_);
    action->setShortcut(keys);
    action->setShortcutVisibleInContextMenu(true);
    window_.addAction(action);
    connect(action, &QAction::triggered, this, [this, slot] { RunGuarded([this, slot] { (this->*slot)(); }); });
    actions_ << action;
}

void TPartsListActions::ShowMenu(const QPoint& at)
{
    if (!menu_) {
        menu_ = new QMenu(&window_);
        menu_->setObjectName(QStringLiteral("PartsListMenu"));
        menu_->setAccessibleName(QStringLiteral("Parts list"));
        menu_->addActions(actions_);
        AddUnitsMenu(
            *menu_, [this] { return work_.CurrentSession().View().units; },
            [this](Units units) { RunGuarded([this, units] { work_.SwitchUnits(units); }); });
        AddRecentWorkMenu(*menu_, work_.Keeper(),
                          [this](const QString& path) { RunGuarded([this, path] { OpenFile(path); }); });
        menu_->addSeparator();
        // Made with the menu, as nothing else reaches it: the window starts without it.
        auto* materials = menu_->addAction(QStringLiteral("&Materials…"));
        connect(materials, &QAction::triggered, this, [this] { RunGuarded([this] { work_.OwnMaterials().Edit(); }); });
    }
    menu_->popup(at);
}

// By keyboard the first action is current at once, so that a screen reader names it; the menu
// itself is told by name, since the toolkit shows a screen reader no parent of a popup menu.
void TPartsListActions::ShowMenuByKeyboard()
{
    const QWidget* focus = window_.focusWidget() ? window_.focusWidget() : &window_;
    ShowMenu(focus->mapToGlobal(focus->rect().center()));
    menu_->setActiveAction(menu_->actions().constFirst());
    announcer_.Announce(QStringLiteral("Parts list menu"));
}

void TPartsListActions::Save()
{
    const qsizetype steps = qsizetype(work_.CurrentSession().Steps().size() + work_.PendingSteps().size());
    if (steps == 0) {
        ShowWarning(
            "There is nothing to save: the parts list is empty. It starts when the window opens and "
            "again at Reset.");
        return;
    }
    // Saved from another window of the work, the parts list, the outcome is told there.
    QWidget* from = QApplication::activeWindow();
    const QString suggested =
        work_.FileName().isEmpty() ? QDir(FirstSaveFolder()).filePath(QStringLiteral("parts.csv")) : work_.FileName();
    const QString path = ChooseFile(&window_, FileChoice::Save, suggested);
    if (path.isEmpty())
        return;
    if (SaveTo(path)) {
        work_.Saved(path);
        TellIn(from, QStringLiteral("Saved %1 to %2").arg(StepCount(steps), QFileInfo(path).fileName()));
    }
}

// Written whole or not at all: a full disk or a crash leaves the old file as it was. A
// density typed after the last step is kept as a last step of its own, as the next add would
// keep it. The list is written away from the window, as Open reads it, so that a long list
// holds up no frame; Cancel stops it before the file is written.
bool TPartsListActions::SaveTo(const QString& path)
{
    const Session& session = work_.CurrentSession();
    TListSaving saving(path, session.Steps(), session.DecimalSeparator(), work_.PendingSteps());
    saving_ = true;
    RunWithProgress(window_, QStringLiteral("Saving %1…").arg(QFileInfo(path).fileName()), saving);
    saving_ = false;
    if (!saving.Fault().empty())
        ShowError(saving.Fault());
    return saving.Written();
}

void TPartsListActions::Open()
{
    QWidget* from = QApplication::activeWindow();
    const QString path = ChooseFile(&window_, FileChoice::Open, work_.FileName());
    if (!path.isEmpty())
        OpenFile(path, from);
}

void TPartsListActions::TellIn(QWidget* from, const QString& text)
{
    if (from && from != &window_)
        TellOutcome(*from, text);
    else
        announcer_.Announce(text);
}

// The list is read, checked and run away from the window, which takes the result only when
// the whole list ran: a fault or Cancel changes nothing. While a list is being saved from the
// work, which must not change until it is written, Open waits for it.
void TPartsListActions::OpenFile(const QString& path, QWidget* from)
{
    if (saving_) {
        const QPointer<QWidget> asked(from);
        QTimer::singleShot(WAIT_FOR_SAVE, this,
                           [this, path, asked] { RunGuarded([this, path, asked] { OpenFile(path, asked); }); });
        return;
    }
    TListOpening opening(path, work_.CurrentSession().DecimalSeparator(), work_.Materials());
    if (!RunWithProgress(window_, QStringLiteral("Opening %1…").arg(QFileInfo(path).fileName()), opening))
        return;
    TOpenOutcome& outcome = opening.Result();
    if (!outcome.session) {
        ShowBox(BoxKind::Error, outcome.fault);
        return;
    }
    for (const auto& [file, measure] : outcome.measured)
        work_.KeepModel(file, measure);
    const QString shownName = work_.Open(std::move(*outcome.session), outcome.written, path);
    TellIn(from, OpenedNotice(shownName, outcome));
    if (const std::string box = OpenedBox(shownName, outcome, work_.Materials()); !box.empty())
        ShowBox(BoxKind::Warning, box);
}

void TPartsListActions::OpenAnyFile(const QString& path)
{
    if (IsModelFile(path))
        models_->AddFile(path);
    else
        OpenFile(path);
}

void TPartsListActions::AddModel() { models_->ChooseAndAdd(); }

// Opened once the drop has ended, so that the program the file came from is not kept waiting
// while the list runs or the model is read.
void TPartsListActions::OpenSoon(const QString& path)
{
    QMetaObject::invokeMethod(
        this, [this, path] { RunGuarded([this, path] { OpenAnyFile(path); }); }, Qt::QueuedConnection);
}

void TPartsListActions::Print() { PrintPartsList(&window_, ReportInput()); }

TReportInput TPartsListActions::ReportInput()
{
    TReportInput input;
    const Session& session = work_.CurrentSession();
    input.steps = session.Steps();
    input.final = session.View();
    // The entry as it shows now: a density typed since the last step reaches the session only at the next add.
    input.final.density = work_.DensityEntry();
    input.filePath = work_.FileName();
    input.unsavedFolder = FirstSaveFolder();
    input.decimalSeparator = session.DecimalSeparator();
    input.totals = work_.CurrentSession().Totals();
    // The price and the costs as the parts list shows them.
    input.price = work_.MoneyText(input.final.price, input.final.currency);
    input.cost = work_.MoneyText(input.totals.cost, input.totals.currency);
    input.allCost = work_.MoneyText(input.totals.allCost, input.totals.currency);
    for (const OwnMaterial& material : work_.Materials().Own())
        input.ownMaterials.push_back(material.name);
    input.models = work_.Models();
    return input;
}

bool TPartsListActions::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        // The Menu key reaches the focused control as a context menu request before it reaches
        // the shortcut; an entry would show its own editing menu instead of the window's.
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        ShowMenuByKeyboard();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DroppedFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        OpenSoon(path);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace pondrix
