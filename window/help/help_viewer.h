// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A separate, non-modal window that shows the program's help file: its contents and index
// beside its text, laid out and kept in step.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QListView;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QUrl;

namespace pondrix {

class THelpFindBar;
class THelpIndex;
class THelpLoader;
struct THelpPage;

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);
    ~THelpViewer() override;

    // Opens the file at its contents-and-index view, with no topic, and shows the window.
    // The file is read and laid out away from the window's thread; a file that cannot be
    // found or shown is reported inside this window.
    void OpenContents(const QString& fileName);

    // Closes the open file and the window.
    void CloseFile();

    // The path of the file whose text the viewer holds; empty when it holds none.
    QString HeldFile() const;

    // True from the moment a file is asked for until its text or the report is in place.
    bool Loading() const;

signals:
    // The asked-for file, or the report of why it cannot be shown, is in place.
    void Opened();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the window holds: nothing (or a report), a file on its way, or a file's text.
    struct THolding {
        enum class Stage { Nothing, Loading, Shown };
        Stage stage = Stage::Nothing;
        QString path;  // the file on its way or shown
    };

    void BuildLayout();
    void CreateContents();
    QWidget* NewIndexPage();
    void CreateTabs(QWidget* indexPage);
    QWidget* NewTextSide();
    void CreateSplitter(QWidget* textSide);
    void ConnectPanes();
    void BindKeys();
    void StartLoading(const QString& path);
    void ShowPage(THelpPage& page);
    void ShowReport(const QString& html);
    void ClearLists();
    void FillContents(const THelpPage& page);
    void NarrowIndex(const QString& text);
    void OpenFirstIndexEntry();
    // Shows a topic with the caret at its heading.
    void GoToSection(const QString& anchor);
    // Shows a topic and gives the text the keyboard, at its heading.
    void ReadSection(const QString& anchor);
    void FollowLink(const QUrl& url);
    void ShowAtContents();
    void PlaceOnScreen();
    // Gives the contents and index pane the width of its longest entry, up to a third of the
    // window; longer entries wrap.
    void FitContentsPane();

    QSplitter* splitter_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    QListView* index_ = nullptr;
    THelpIndex* indexLines_ = nullptr;
    QTextBrowser* text_ = nullptr;
    THelpFindBar* findBar_ = nullptr;
    THelpLoader* loader_ = nullptr;

    THolding holding_;
    bool placed_ = false;
};

}  // namespace pondrix
