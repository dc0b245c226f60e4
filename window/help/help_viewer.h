// A separate, non-modal window that shows the program's help file.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QUrl;

namespace pondrix {

// Looks for a bare help file name beside the executable, then in the installed data
// folder, then in the current folder. Returns an empty string when it is nowhere.
QString FindHelpFile(const QString& fileName);

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Opens the file at its contents-and-index view, with no topic, and shows the window.
    // A file that cannot be found is reported inside this window.
    void OpenContents(const QString& fileName);

    // Closes the open file and the window.
    void CloseFile();

private:
    void BuildLayout();
    void LoadFile(const QString& path);
    void ShowMissingFile(const QString& fileName);
    void FillContents();
    void FillIndex(const QString& html);
    void FilterIndex(const QString& text);
    void OpenFirstIndexEntry();
    void GoToSection(const QString& anchor);
    void FollowLink(const QUrl& url);
    void ShowAtContents();

    QTabWidget* Tabs = nullptr;
    QTreeWidget* Contents = nullptr;
    QLineEdit* IndexFilter = nullptr;
    QListWidget* Index = nullptr;
    QTextBrowser* Text = nullptr;
};

}  // namespace pondrix
