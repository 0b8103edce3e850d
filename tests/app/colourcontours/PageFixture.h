#pragma once

#include "MarkColours/ColourParamList.h"
#include "GenerationFeedback.h"
#include "MarkColours/ContourExtractor.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include <atomic>
#include <memory>

namespace PageTest {

// Flat colours only: antialiased edges would add shades of their own.
struct Patch
{
    QRect rect;
    QColor colour;
};

inline QImage picture(const QList<Patch> &patches, QSize size = QSize(200, 120))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const Patch &p : patches)
        painter.fillRect(p.rect, p.colour);
    return image;
}

// Red, green and blue squares: contours 0, 1 and 2 in reading order.
inline QImage threeSquares()
{
    return picture({{QRect(20, 20, 40, 40), QColor(220, 0, 0)},
                    {QRect(120, 20, 40, 40), QColor(0, 200, 0)},
                    {QRect(20, 70, 40, 40), QColor(0, 0, 220)}});
}

struct Entry
{
    int index;
    QString name;
    QColor colour;
};

// The library the entries 0 red, 1 green, 2 blue and 5 purple.
inline QList<Entry> standardLibrary()
{
    return {{0, QStringLiteral("红"), QColor(220, 0, 0)},
            {1, QStringLiteral("绿"), QColor(0, 200, 0)},
            {2, QStringLiteral("蓝"), QColor(0, 0, 220)},
            {5, QStringLiteral("紫"), QColor(150, 0, 150)}};
}

inline void writeLibrary(const QList<Entry> &entries)
{
    const QString path = ColourParamList::defaultPath();
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const ColourParamList list(path);
    for (const Entry &e : entries) {
        MARK_PARAM mark;
        mark.SPEED = 100 + e.index;
        list.saveMarkParam(e.index, mark);
        list.saveColorName(e.index, e.name);
        list.saveColor(e.index, e.colour);
    }
}

// A facade with its canvas, registered as the program registers it.
struct Canvas
{
    Canvas()
    {
        facade = std::make_unique<Quarvel>(&host);
        view.reset(facade->CreateGraphicsView());
        ObjectRegistry::registerObject(facade.get(), QStringLiteral("Quarvel"));
    }

    // A colour image of the picture, the only selected item.
    QGraphicsItem *addPicture(const QImage &image, const QString &name)
    {
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        image.save(path, "PNG");
        QSignalSpy added(facade.get(), &Quarvel::itemAdded);
        facade->addCImgToScene(path);
        if (added.count() != 1)
            return nullptr;
        QGraphicsItem *item = added.first().first().value<QGraphicsItem *>();
        select(item);
        return item;
    }

    void select(QGraphicsItem *item)
    {
        view->scene()->clearSelection();
        item->setSelected(true);
    }

    QTemporaryDir dir;
    QObject host;
    std::unique_ptr<Quarvel> facade;
    std::unique_ptr<QGraphicsView> view;
};

// Opens the page on the item as the object property bar does: the item
// selected, then the page told of it and given its image.
inline void startOn(MarkColoursWidget &page, Canvas &c, QGraphicsItem *item)
{
    c.select(item);
    page.setCurrentImageItem(item);
    page.showOriginalImage(c.facade->getCQImage(item));
}

// Opens the page and waits for the extraction (not the colouring) to end.
inline bool openOn(MarkColoursWidget &page, Canvas &c, QGraphicsItem *item)
{
    startOn(page, c, item);
    return TestWait::until([&] { return !page.isExtracting(); }, 20000);
}

// The contour's fill, invalid when it has none.
inline QColor fillOf(const MarkColoursWidget &page, int contour)
{
    const QGraphicsPathItem *item = page.contourRecords().at(contour).pathItem;
    return item->brush().style() == Qt::NoBrush ? QColor() : item->brush().color();
}

// The settings every test of the page starts from.
inline void prepareTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<QGraphicsItem *>("QGraphicsItem*");
}

// The gate a worker waits at before it traces, so a test can act while an
// extraction is surely running. Outlives the page and its workers.
struct Gate
{
    QSemaphore entered;
    QSemaphore open;
    std::atomic<int> workersAlive{0};
    // Requests that had been cancelled when the gate let them on.
    std::atomic<int> cancelledOnOpening{0};
    // A cancelled request passes the gate unopened, as a tracing gives up
    // at its next check.
    std::atomic<bool> openOnCancel{false};
};

class GatedExtractor : public ContourExtractor
{
public:
    explicit GatedExtractor(Gate *gate)
        : m_gate(gate)
    {
        ++m_gate->workersAlive;
    }
    ~GatedExtractor() override { --m_gate->workersAlive; }

protected:
    ColourGrouping::Groups trace(const ColourContourJob &job, GenerationFeedback *feedback = nullptr) override
    {
        const auto cancelled = [&] { return job.cancelled() || (feedback && feedback->isCanceled()); };
        m_gate->entered.release();
        while (!m_gate->open.tryAcquire(1, 10)) {
            if (m_gate->openOnCancel && cancelled())
                break;
        }
        if (cancelled())
            ++m_gate->cancelledOnOpening;
        return ContourExtractor::trace(job, feedback);
    }

private:
    Gate *m_gate;
};

class GatedPage : public MarkColoursWidget
{
public:
    explicit GatedPage(Gate *gate)
        : m_gate(gate)
    {
    }

protected:
    ContourExtractor *createExtractor() override { return new GatedExtractor(m_gate); }

private:
    Gate *m_gate;
};

} // namespace PageTest
