#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QXmlStreamWriter;

// Names the source files (drawings, images) of one project inside its
// package. Entries are plain file names, so two different files called
// "logo.svg" would overwrite each other on opening: the later one is packed
// as "logo-1.svg" and its shape's element names that file instead. A file
// named by several shapes is packed once.
class PackedSources
{
public:
    // reserved: an entry name no source may take (the canvas document's).
    explicit PackedSources(const QString &reserved = QString());

    // Takes a file a shape names and returns the path its element should
    // name: the same path, or one whose file name is the packed entry's.
    QString add(const QString &path);
    // Keeps a file name free that a shape names without a file to pack (its
    // source was lost), so that no other file takes its place on opening.
    void reserve(const QString &fileName) { m_taken.insert(fileName.toLower()); }

    QStringList files() const { return m_files; }
    QStringList entryNames() const { return m_entryNames; }
    // Stored path -> path naming the renamed entry, for renamed files only.
    const QHash<QString, QString> &renamed() const { return m_renamed; }

    // Runs write (which writes one element) into xml, with every attribute
    // that holds a renamed stored path naming the renamed entry instead;
    // shapes write their file path themselves and need not know.
    void writeElement(QXmlStreamWriter &xml, const std::function<void(QXmlStreamWriter *)> &write) const;

private:
    QString freeName(const QString &fileName) const;

    QStringList m_files;
    QStringList m_entryNames;
    // Lower-cased entry names: a package may be opened where case does not
    // tell files apart.
    QHash<QString, QString> m_entryByFile;
    QSet<QString> m_taken;
    QHash<QString, QString> m_renamed;
};
