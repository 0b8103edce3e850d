#pragma once

#include <QCoreApplication>
#include <QString>

class Quarvel;
class QWidget;

// The one road by which the window opens a project file (File > Open, the
// recent list, the command line and desktop file-open events): a project
// that cannot be read is refused on screen, naming the file and the reason,
// and leaves the canvas as it was. A project that opens with objects whose
// picture or drawing files it lacks keeps them (the file places them), and
// says in one message which objects lost which files.
class ProjectOpening
{
    Q_DECLARE_TR_FUNCTIONS(ProjectOpening)
public:
    static bool open(QWidget *parent, Quarvel *facade, const QString &path);

private:
    static void tellLostSources(QWidget *parent, Quarvel *facade, const QString &path);
};
