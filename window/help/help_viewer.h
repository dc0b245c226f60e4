// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A separate, non-modal window that shows the program's help file.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QUrl;

namespace pondrix {

struct THelpPage;

// Looks for a bare help file name beside the executable, then in the installed data
// folder, then in the current folder. Returns an empty string when it is nowhere.
QString FindHelpFile(const QString& fileName);

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);
    ~THelpViewer() override;

    // Opens the file at its contents-and-index view, with no topic, and shows the window.
    // The file is read and laid out away from the window's thread, so a large file never holds
    // up the program; a file that cannot be found or shown is reported inside this window.
    void OpenContents(const QString& fileName);

    // Closes the open file and the window.
    void CloseFile();

    // The path of the file whose text the viewer holds; empty when it holds none.
    QString HeldFile() const { return heldFile_; }

    // True from the moment a file is asked for until its text or the report is in place.
    bool Loading() const { return loading_; }

signals:
    // The asked-for file, or the report of why it cannot be shown, is in place.
    void Opened();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    void BuildFindBar();
    void BindKeys();
    void StartLoading(const QString& path);
    void ShowPage(THelpPage& page);
    void ShowReport(const QString& html);
    void ShowMissingFile(const QString& fileName);
    void FillContents(const THelpPage& page);
    void FillIndex(const THelpPage& page);
    void FilterIndex(const QString& text);
    void OpenFirstIndexEntry();
    // Shows a topic with the caret at its heading.
    void GoToSection(const QString& anchor);
    // Shows a topic and gives the text the keyboard, at its heading.
    void ReadSection(const QString& anchor);
    void FollowLink(const QUrl& url);
    void ShowAtContents();
    void ShowFindBar();
    void HideFindBar();
    void FindNext(bool backward);
    void PlaceOnScreen();
    // Gives the contents and index pane the width of its longest entry, up to a third of the
    // window; longer entries wrap.
    void FitContentsPane();

    QTabWidget* Tabs = nullptr;
    QTreeWidget* Contents = nullptr;
    QLineEdit* IndexFilter = nullptr;
    QListWidget* Index = nullptr;
    QTextBrowser* Text = nullptr;
    QWidget* FindBar = nullptr;
    QLineEdit* FindText = nullptr;
    QLabel* FindState = nullptr;

    QString heldFile_;
    QString loadingFile_;
    bool loading_ = false;
    bool placed_ = false;
    int generation_ = 0;  // a load that finishes after a newer request is dropped
};

}  // namespace pondrix
