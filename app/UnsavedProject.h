#pragma once

#include <QCoreApplication>

class QWidget;

// Asked before the open project is replaced (New, Open) or the program
// ends: a project with changes since it was last new, opened or saved is
// saved, discarded or kept, as the operator answers. An unchanged project
// asks nothing.
class UnsavedProject
{
    Q_DECLARE_TR_FUNCTIONS(UnsavedProject)
public:
    // True when the caller may go on: nothing was unsaved, it was saved
    // (through Save As for an untitled project), or the operator discarded
    // it. False when the operator cancelled or the save did not complete;
    // the project is then left as it was.
    static bool settle(QWidget *parent);
};
