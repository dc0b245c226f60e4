#include "help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pondrix {

QString FindHelpFile(const QString& fileName)
{
    const QString candidate = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    return QFileInfo::exists(candidate) ? candidate : QString();
}

// Interim: the viewer window until the real one lands.
THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {}

void THelpViewer::OpenContents(const QString& fileName)
{
    setWindowTitle(fileName);
    show();
}

void THelpViewer::CloseFile() { close(); }

}  // namespace pondrix
