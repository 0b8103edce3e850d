#pragma once

#include <QString>

// The folder the project dialogs start in: "DocumentDirectory" of group
// "System" in the registered settings, or the user's documents folder when
// that is unset or gone.
class DocumentDirectory
{
public:
    static QString startFolder();
    // Remembers the folder of a project file that was opened or saved.
    static void remember(const QString &projectFile);
};
