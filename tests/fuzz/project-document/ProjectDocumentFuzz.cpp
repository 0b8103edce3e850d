// A canvas document as it comes out of a project package, read the way the
// program reads it, but on this thread and without a scene.
#include "canvas/document/ProjectReader.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/ItemXml.h"

#include "FuzzSupport.h"
#include "geometry/FillPolygonDry.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QGraphicsItem>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

// The font database's fontconfig keeps a few blocks of its own cache to the
// end of the process; only leaks made inside fontconfig are let pass.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

// Texts and codes lay out glyphs with the font database, which needs a GUI
// application; the offscreen platform needs no display.
QCoreApplication *makeGuiApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Equal but for rounding: a nested group's stored rectangle is mapped once
// more than a fresh walk over its members.
bool sameRect(const QRectF &a, const QRectF &b)
{
    const auto near = [](double x, double y) { return std::abs(x - y) <= 1e-9 * std::max({1.0, std::abs(x), std::abs(y)}); };
    return near(a.left(), b.left()) && near(a.right(), b.right()) && near(a.top(), b.top())
           && near(a.bottom(), b.bottom());
}

// Where the marking and the fill will go: every point lies within the
// extent the reader promises, in scene coordinates.
bool withinExtent(const QGraphicsItem *item, const QPointF &local)
{
    const QPointF p = item->mapToScene(local);
    return finite(p) && ItemXml::withinExtent(QRectF(p, p));
}

void checkItem(QGraphicsItem *item)
{
    FUZZ_CHECK(CanvasItemCast::isShapeOrGroup(item));
    FUZZ_CHECK(finite(item->pos()) && finite(item->scenePos()));
    FUZZ_CHECK(ItemXml::withinExtent(item->sceneBoundingRect()));
    if (CanvasItemCast::isGroup(item)) {
        auto *group = static_cast<GraphicsItemGroup *>(item);
        const QList<QGraphicsItem *> members = group->members();
        // An empty group is dropped rather than read.
        FUZZ_CHECK(!members.isEmpty());
        // The rectangle read with the group is the one its members give.
        FUZZ_CHECK(sameRect(group->localRect, group->boundingRect()));
        for (QGraphicsItem *member : members)
            checkItem(member);
        return;
    }
    auto *shape = static_cast<GraphicsItem *>(item);
    for (const QPolygonF &polygon : shape->polygons()) {
        for (const QPointF &p : polygon)
            FUZZ_CHECK(withinExtent(shape, p));
    }
    for (const QPointF &p : std::as_const(shape->fillPoints))
        FUZZ_CHECK(withinExtent(shape, p));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication(makeGuiApplication);
    // Fills are bounded per item; a lower bound than the program's keeps the
    // dense hatches the fuzzer likes within its time-out under the sanitizers.
    static const bool limited = (FillPolygonDry::setSegmentLimit(1000000), true);
    Q_UNUSED(limited)
    const QByteArray document = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    ProjectReader reader;
    const bool read = reader.readDocument(document);
    const QList<QGraphicsItem *> items = reader.takeItems();
    if (read) {
        FUZZ_CHECK(reader.errorString().isEmpty());
        FUZZ_CHECK(std::isfinite(reader.frame().diameter));
        FUZZ_CHECK(reader.frame().mode >= 0 && reader.frame().cycle >= 0);
        for (QGraphicsItem *item : items)
            checkItem(item);
    } else {
        // A refused document is refused whole, and says why.
        FUZZ_CHECK(items.isEmpty());
        FUZZ_CHECK(!reader.errorString().isEmpty());
    }
    // The caller owns what it took; anything left behind shows as a leak.
    qDeleteAll(items);
    return 0;
}
