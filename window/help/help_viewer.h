// A separate, non-modal window that shows the program's help file.
#pragma once

#include <QString>
#include <QWidget>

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
};

}  // namespace pondrix
