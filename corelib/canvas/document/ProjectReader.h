#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class ProjectPackage;
class QGraphicsItem;
class QXmlStreamReader;

// Reads a project into canvas items without a view or a scene: unpacks the
// ".pvkx" package, parses its ".prj" canvas document and builds the items.
// A project file comes from anywhere, so the reader refuses a document
// rather than build something wrong from it: broken XML, a group nested
// deeper than maxGroupDepth, a coordinate out of range, a count that lies or
// overflows, an exception from the item code. It then holds no items and
// errorString() says why. Non-finite numbers read as the attribute's default
// and are listed in repairs().
class ProjectReader
{
    Q_DECLARE_TR_FUNCTIONS(ProjectReader)
public:
    // The canvas element's own values.
    struct Frame
    {
        int width = 0;
        int height = 0;
        int mode = 0;  // "planeType"
        int cycle = 0; // "plate"
        double diameter = 0;
    };

    // Ten times what anybody nests by hand, and far below the depth at which
    // building nested groups exhausts the stack or takes minutes.
    static constexpr int maxGroupDepth = 64;

    ProjectReader();
    ~ProjectReader();
    ProjectReader(const ProjectReader &) = delete;
    ProjectReader &operator=(const ProjectReader &) = delete;

    // Polled before each item: once it is set, the read stops and fails. The
    // flag may be set from a signal handler.
    void setStopFlag(const std::atomic_bool *flag) { m_stop = flag; }

    // The canvas document as bytes, read on this thread.
    bool readDocument(const QByteArray &document);
    // The package: unpacked into a project folder of its own, which becomes
    // ProjectPackage's current folder (the caller makes the previous one
    // current again on failure); the document is read on a pool task while
    // this thread waits, and the items are handed to this thread.
    bool readPackage(const QString &packagePath);

    QString errorString() const { return m_error; }
    QStringList repairs() const { return m_repairs; }
    const Frame &frame() const { return m_frame; }
    // The top-level items of a successful read in document order, for the
    // caller to own. Items not taken go with the reader.
    QList<QGraphicsItem *> takeItems();
    // The package folder of a successful readPackage.
    std::unique_ptr<ProjectPackage> takePackage();

private:
    bool readCanvas(QXmlStreamReader &xml);
    bool readLevel(QXmlStreamReader &xml, int depth, QList<QGraphicsItem *> &items);
    QGraphicsItem *readItem(QXmlStreamReader &xml);
    QGraphicsItem *readGroup(QXmlStreamReader &xml, int depth);
    bool fail(const QString &reason);
    bool failAt(const QXmlStreamReader &xml, const QString &reason);
    // The stream's error in the operator's language.
    static QString xmlError(const QXmlStreamReader &xml);
    void clear();

    const std::atomic_bool *m_stop = nullptr;
    QList<QGraphicsItem *> m_items;
    std::unique_ptr<ProjectPackage> m_package;
    Frame m_frame;
    QString m_error;
    QStringList m_repairs;
};
