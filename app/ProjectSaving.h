#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class QGraphicsItem;
class Quarvel;
class QWidget;

// The one road by which the window saves a project (Save, Save As, and the
// unsaved-changes question): a project file another program wrote since it
// was opened or last saved is not overwritten unasked, and a save that fails
// says on screen which file and why.
class ProjectSaving
{
    Q_DECLARE_TR_FUNCTIONS(ProjectSaving)
public:
    // The package's own extension, added to a name without it: a project
    // saved as "name.xml" becomes "name.xml.pvkx".
    static QString withProjectSuffix(const QString &path);
    // Asks for the file to save as, starting in folder; empty when the
    // operator cancelled, or declined to replace a file the added extension
    // led to.
    static QString chooseFile(QWidget *parent, const QString &folder);
    static bool save(QWidget *parent, Quarvel *facade, const QString &path, const QList<QGraphicsItem *> &items);
};
