#include "ColourRoad.h"
#include "ObjectBarMarks.h"

#include "MarkColours/ColourGrouping.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

// The object property bar's colour image page: the colour blending degree,
// how near two colours must lie for their contours to be merged into one,
// which the colour page's extraction takes when "配置" opens it. The
// picture holds two squares side by side on green, one red and one a
// slightly darker red: below their distance each is a contour of its own,
// marked with its own outline (the edge they share marked on both sides);
// above it they are one contour, marked as one outline around both.
namespace {

using namespace ColourRoad;

const QColor blendGround(0, 160, 0);
const QColor blendLeft(220, 0, 0);
const QColor blendRight(196, 16, 16);
// The picture, 200 x 120 pixels; the squares 50 pixels a side, the edge
// they share at x = 90.
const QRect blendLeftSquare(40, 30, 50, 50);
const QRect blendRightSquare(90, 30, 50, 50);
constexpr double blendPictureWidth = 200;

struct BlendPicture
{
    QTemporaryDir dir;
    QGraphicsItem *image = nullptr;
};

BlendPicture &blendPicture()
{
    static BlendPicture picture;
    return picture;
}

// Made, its contours coloured from the library and kept, the first time.
bool blendPictureReady(FieldTableWindow &w)
{
    BlendPicture &picture = blendPicture();
    if (picture.image)
        return true;
    writeColourLibrary();
    QImage pixels(200, 120, QImage::Format_RGB32);
    pixels.fill(blendGround);
    {
        QPainter painter(&pixels);
        painter.fillRect(blendLeftSquare, blendLeft);
        painter.fillRect(blendRightSquare, blendRight);
    }
    const QString path = picture.dir.filePath(QStringLiteral("blending.png"));
    if (!pixels.save(path, "PNG"))
        return false;
    QSignalSpy added(w.facade(), &Quarvel::itemAdded);
    w.facade()->addCImgToScene(path);
    if (added.count() != 1)
        return false;
    picture.image = added.first().first().value<QGraphicsItem *>();
    w.facade()->setSelected(nullptr, false);
    if (!openColourPage(w, picture.image))
        return false;
    QTest::mouseClick(pageButton("btn_ok"), Qt::LeftButton);
    return !colourPage()->isVisible();
}

// "配置" as the operator clicks it after typing: the page opens with the
// degree in force and is left with "确定"; a refused degree opens nothing.
void configure(FieldTableWindow &w)
{
    QPushButton *button = w.window().privatePropertyBar()->form().configurationBtn;
    QTest::mouseClick(button, Qt::LeftButton);
    MarkColoursWidget *page = colourPage();
    if (!page->isVisible())
        return;
    if (!TestWait::until([page] { return !page->isExtracting() && !page->progressDialog()->isVisible(); }, 20000))
        return;
    QTest::mouseClick(pageButton("btn_ok"), Qt::LeftButton);
}

// The page extracted the picture at the degree in force, and the job marks
// its contours as that degree merges them: the squares' shared edge is
// marked (a side of each square) only while they are two contours.
QString blendingHolds(FieldTableWindow &w, double value)
{
    MarkColoursWidget *page = colourPage();
    if (page->blendingDegree() != value)
        return QStringLiteral("the page extracted at %1 for %2").arg(page->blendingDegree()).arg(value);
    // Contours merge while their colours lie closer than the degree.
    const bool merged = ColourGrouping::colourDistance(blendRight, blendLeft) < value;
    // The ground, and the squares as one contour or two.
    const qsizetype contours = merged ? 2 : 3;
    if (page->contourPaths().size() != contours)
        return QStringLiteral("%1 contours at %2, want %3").arg(page->contourPaths().size()).arg(value).arg(contours);
    if (!w.pick(blendPicture().image))
        return QStringLiteral("the picture could not be picked");
    const QRectF shown = ObjectBarMarks::shownRect(w);
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    const double edge = shown.left() + shown.width() * blendRightSquare.left() / blendPictureWidth;
    const double side = shown.width() * blendLeftSquare.width() / blendPictureWidth;
    // Strokes along the edge over most of a square's side: the outline of
    // a square there, not a step of a traced border passing it.
    int alongEdge = 0;
    for (const FieldTableWindow::Stroke &s : w.strokes(job)) {
        if (std::abs(s.from.x() - edge) < ObjectBarMarks::tolerance && std::abs(s.to.x() - edge) < ObjectBarMarks::tolerance
            && std::abs(s.to.y() - s.from.y()) > side / 2)
            ++alongEdge;
    }
    if (merged ? alongEdge != 0 : alongEdge < 2)
        return QStringLiteral("%1 strokes along the squares' shared edge at %2 (merged: %3)")
            .arg(alongEdge)
            .arg(value)
            .arg(merged);
    return {};
}

const FieldTable::Registration colourBlendingRows("ColourBlending", [](std::vector<FieldRow> &rows) {
    FieldRow blending{QStringLiteral("object bar, colour image"), QStringLiteral("lineEdit_ColorBlendingDegree"), 0,
                      442, true, 2, QString()};
    // Just past the squares' distance (5.8): merged, where the page's own
    // 4 would leave them apart; the low end keeps them apart.
    blending.inside = 6;
    blending.reset = [](FieldTableWindow &w) { QVERIFY2(blendPictureReady(w), "the colour image could not be set up"); };
    blending.open = [](FieldTableWindow &w) -> QLineEdit * {
        if (!w.pick(blendPicture().image))
            return nullptr;
        return w.window().privatePropertyBar()->form().lineEdit_ColorBlendingDegree;
    };
    blending.apply = configure;
    blending.controllerHolds = [](FieldTableWindow &w, double value, bool) { return blendingHolds(w, value); };
    rows.push_back(blending);
});

} // namespace
