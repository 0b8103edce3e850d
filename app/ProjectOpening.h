#pragma once

#include <QCoreApplication>
#include <QString>

class Quarvel;
class QWidget;

// The one road by which the window opens a project file (File > Open, the
// recent list, the command line and desktop file-open events): a project
// that cannot be read is refused on screen, naming the file and the reason,
// and leaves the canvas as it was.
class ProjectOpening
{
    Q_DECLARE_TR_FUNCTIONS(ProjectOpening)
public:
    static bool open(QWidget *parent, Quarvel *facade, const QString &path);
};
