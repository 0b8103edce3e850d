#pragma once

#include "FileWriter.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// The ".pvkx" project package: a Qt data stream (big-endian) holding an int32
// entry count, then per entry an int32 name length, the UTF-8 file name, an
// int32 data length and the data. The canvas document is the last entry.
//
// The view owns one ProjectPackage. Each opened project unpacks into a folder
// of its own under tempFolder(), kept until the project is closed or replaced,
// so one project never overwrites files that another one's items point to.
// Shape loaders rebuild a stored source path with sourcePath(fileName); it is
// safe to call from the loading task while the view waits for it.
class ProjectPackage
{
    Q_DECLARE_TR_FUNCTIONS(ProjectPackage)
public:
    ProjectPackage();
    ~ProjectPackage();
    ProjectPackage(const ProjectPackage &) = delete;
    ProjectPackage &operator=(const ProjectPackage &) = delete;

    // "temp" under the writable application-data folder, created if missing.
    static QString tempFolder();
    // File name of the canvas document inside a package: the package's file
    // name with ".pvkx" (any letter case) replaced by ".prj".
    static QString documentName(const QString &packagePath);
    // Writes the package through the file writer: on any failure the
    // previous package is left as it was and the result says why.
    static FileWriter::Result packFiles(const QStringList &files, const QString &packagePath);
    // The same with each file packed under the entry name at its index
    // (its own file name where the list is shorter).
    static FileWriter::Result packFiles(const QStringList &files, const QString &packagePath,
                                        const QStringList &entryNames);

    // Unpacks into a new project folder. On success that folder replaces this
    // project's previous one (which is removed) and becomes the current one;
    // on failure nothing is left behind and the previous folder stays, and
    // errorString() says why in the operator's language.
    bool unpackFiles(const QString &packagePath);
    QString errorString() const { return m_error; }
    // Where the canvas document of the package is written and read: this
    // project's folder (created for a project that has none yet) followed by
    // documentName(). Empty when the folder cannot be created.
    QString documentPath(const QString &packagePath);
    // This project's folder; empty before the first save or open, unless
    // ensureFolder() made one.
    QString folder() const;
    // Gives a project without a folder one, which becomes the current one:
    // the canvas keeps the files imported into it there from the start.
    bool ensureFolder();
    // Removes this project's folder.
    void close();
    // Makes this project's folder the one sourcePath() answers with again
    // (none when it has no folder), e.g. after a failed open of another one.
    void makeCurrent() const;

    // Folder of the project the view has open; empty when there is none.
    static QString currentFolder();
    // The current project's copy of a source file, from the stored path or
    // file name of that file; empty when no project is open.
    static QString sourcePath(const QString &fileName);
    // Copies a file being imported into the current project's folder, under
    // its own name or a free one beside it, and returns the copy's path: the
    // shape reads and later packs what was imported, whatever becomes of the
    // file outside. The path itself when there is no project folder, the file
    // is in it already, or it cannot be copied (logged).
    static QString keepSource(const QString &path);

private:
    void adopt(std::unique_ptr<QTemporaryDir> folder);
    bool refuse(const QString &reason);

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_error;
};
