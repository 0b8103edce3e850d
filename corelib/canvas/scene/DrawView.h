#pragma once

#include "FileWriter.h"
#include "QuarvelGlobal.h"
#include "canvas/document/DiskStamp.h"

#include <QGraphicsView>
#include <QList>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class PackedSources;
class ProjectPackage;
class QtCornerBox;
class QtRuleBar;
class QUndoStack;
class SelectionFrameBatch;

// View of a DrawScene with millimetre rulers: fits the work area to the
// screen, zooms by buttons and by the wheel about the cursor, and keeps the
// canvas's project state (file path, untitled mark, the items the next save
// writes, the job's generation parameters).
class DrawView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DrawView(QGraphicsScene *scene);
    ~DrawView() override;

    void zoomIn();
    void zoomOut();
    void updateRulers();

    void setDataMode(int mode) { m_dataMode = mode; }
    int dataMode() const { return m_dataMode; }
    void setDataCycle(int cycle) { m_dataCycle = cycle; }
    int dataCycle() const { return m_dataCycle; }
    void setDataDiam(double diameter) { m_dataDiam = diameter; }
    double dataDiam() const { return m_dataDiam; }

    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }
    bool isUntitled() const { return m_untitled; }
    void setUntitled(bool untitled) { m_untitled = untitled; }
    // The project has changed since the last New, Open or Save: the undo
    // history has left its clean state, or an edit that keeps no undo entry
    // was made (markEdited).
    bool isModified() const;
    // The history whose clean state tells undoable edits apart; it is made
    // clean whenever the project is (new, opened, saved).
    void setUndoStack(QUndoStack *stack);
    // An edit made outside the undo history (fills, marking parameters,
    // layers, variable texts, image adjustments).
    void markEdited();
    QList<QGraphicsItem *> saveItems() const { return m_saveItems; }
    void setSaveItems(const QList<QGraphicsItem *> &items) { m_saveItems = items; }

    // The file the project was opened from or saved to; the project is
    // then unmodified and the title "<file name>[*]".
    void setCurrentProject(const QString &path);
    // Names the next untitled document "drawing<n>.xml", n counting per
    // process, and leaves it unmodified.
    void newFile();
    bool maybeSave() const { return !isModified(); }

    // Project file: the ".pvkx" package holding the ".prj" canvas document.
    // Saving binds the view to the package only when it was written whole;
    // lastSaveError() then says which file and why, for the program to show.
    bool saveFile(const QString &path);
    FileWriter::Result packFiles(const QStringList &files, const QString &path);
    QString lastSaveError() const { return m_lastSaveError; }
    // Gives the project a working folder now, where files imported into it
    // are kept (ProjectPackage::keepSource).
    bool ensureProjectFolder();
    // The project's file was written by someone else (another program, a
    // copy over it) since this view opened or saved it. A file removed
    // meanwhile holds nobody's work that a save could overwrite.
    bool changedOnDisk() const
    {
        if (m_untitled)
            return false;
        const DiskStamp now = DiskStamp::of(m_filePath);
        return now.exists && now != m_diskStamp;
    }
    // A package that cannot be read leaves the scene and the project as
    // they were; only a complete read replaces them (projectReplacing first).
    // The reason of a refusal is kept in lastReadError() for the program to
    // show.
    bool openFile(const QString &path);
    // Why the last open failed; empty after one that succeeded.
    QString lastReadError() const { return m_lastReadError; }
    // Values the last open replaced by their defaults.
    QStringList lastReadRepairs() const { return m_lastReadRepairs; }
    // Once the flag is set, an open under way stops at the next item and
    // fails; the flag may be set from a signal handler.
    void setStopFlag(const std::atomic_bool *flag) { m_stopFlag = flag; }

    QtRuleBar *horizontalRuler() const { return m_hRuler; }
    QtRuleBar *verticalRuler() const { return m_vRuler; }
    QtCornerBox *cornerBox() const { return m_corner; }

    // The scale that fits the work area into the primary screen.
    static double fitFactor();

public slots:
    void Original();
    void adjustZoom();

signals:
    void positionChanged(double x, double y);
    // The project's name or its modified mark changed: windowTitle() and
    // isWindowModified() hold the new ones.
    void projectStateChanged();
    // An open has read its project and is about to replace the scene's items.
    void projectReplacing();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    // Names the source files to pack in sources as the items are written.
    FileWriter::Result writeDocument(const QString &documentPath, PackedSources &sources);
    void replaceItems(const QList<QGraphicsItem *> &items);
    // Marks the project unmodified, the history clean included.
    void markUnmodified();
    void updateModifiedMark();

    std::unique_ptr<ProjectPackage> m_package;
    // Folders of the projects opened before this one: a picture copied
    // there may still be pasted here, and its shape reads and packs the
    // file it names. They go with the view.
    std::vector<std::unique_ptr<ProjectPackage>> m_earlierPackages;
    // Open while the view paints: the items' selection frames, drawn last.
    SelectionFrameBatch *m_frames = nullptr;
    qsizetype m_lastFrameCount = 0;
    QList<QGraphicsItem *> m_saveItems;
    QtRuleBar *m_hRuler;
    QtRuleBar *m_vRuler;
    QtCornerBox *m_corner;
    QString m_filePath;
    QString m_lastReadError;
    QString m_lastSaveError;
    // The project's file as this view last read or wrote it.
    DiskStamp m_diskStamp;
    QStringList m_lastReadRepairs;
    const std::atomic_bool *m_stopFlag = nullptr;
    bool m_untitled = true;
    // Edits outside the undo history since the project was last new, opened
    // or saved; undoable ones are read from the history's clean state.
    bool m_modified = false;
    QUndoStack *m_undoStack = nullptr;
    int m_dataMode = 0;
    int m_dataCycle = 0;
    double m_dataDiam = 10.0;
};
