#pragma once

#include "QuarvelGlobal.h"

#include <QGraphicsView>
#include <QList>
#include <QStringList>

#include <atomic>
#include <memory>

class PackedSources;
class ProjectPackage;
class QtCornerBox;
class QtRuleBar;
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
    bool isModified() const { return m_modified; }
    QList<QGraphicsItem *> saveItems() const { return m_saveItems; }
    void setSaveItems(const QList<QGraphicsItem *> &items) { m_saveItems = items; }

    void setCurrentProject(const QString &path);
    // Names the next untitled document "drawing<n>.xml", n counting per process.
    void newFile();
    bool maybeSave() const { return !m_modified; }

    // Project file: the ".pvkx" package holding the ".prj" canvas document.
    // Saving binds the view to the package only when it was written whole.
    bool saveFile(const QString &path);
    bool packFiles(const QStringList &files, const QString &path);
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
    bool writeDocument(const QString &documentPath, PackedSources &sources);
    void replaceItems(const QList<QGraphicsItem *> &items);

    std::unique_ptr<ProjectPackage> m_package;
    // Open while the view paints: the items' selection frames, drawn last.
    SelectionFrameBatch *m_frames = nullptr;
    qsizetype m_lastFrameCount = 0;
    QList<QGraphicsItem *> m_saveItems;
    QtRuleBar *m_hRuler;
    QtRuleBar *m_vRuler;
    QtCornerBox *m_corner;
    QString m_filePath;
    QString m_lastReadError;
    QStringList m_lastReadRepairs;
    const std::atomic_bool *m_stopFlag = nullptr;
    bool m_untitled = true;
    bool m_modified = false;
    int m_dataMode = 0;
    int m_dataCycle = 0;
    double m_dataDiam = 10.0;
};
