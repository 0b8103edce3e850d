#include "FacadeTestSupport.h"

#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWord.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

#include "TestRegistry.h"

// Imported drawings as the facade turns them into jobs: a drawing whose
// points the controller's words cannot hold is refused naming it, never
// wrapped onto the bed.
namespace ImportedJobs {

using FacadeTest::Centre;

// The flat device: a millimetre is 655.35 galvo units, the canvas centre
// lies at galvo 32767.5, 50 mm from the field's corner.
constexpr double GalvoPerMm = 655.35;

QGraphicsItem *added(Quarvel &facade, const std::function<void()> &place)
{
    QSignalSpy spy(&facade, &Quarvel::itemAdded);
    place();
    return spy.isEmpty() ? nullptr : spy.first().first().value<QGraphicsItem *>();
}

// A rectangle of four lines, w x h mm.
void writeRectangleDrawing(const QString &path, double w, double h)
{
    const QByteArray entities = DxfFixtures::lineText(QPointF(0, 0), QPointF(w, 0))
        + DxfFixtures::lineText(QPointF(w, 0), QPointF(w, h)) + DxfFixtures::lineText(QPointF(w, h), QPointF(0, h))
        + DxfFixtures::lineText(QPointF(0, h), QPointF(0, 0));
    DxfFixtures::writeFile(path, DxfFixtures::document(entities));
}

// The selected object placed as the position bar places it: its centre,
// in mm from the canvas centre.
void placeSelected(Quarvel &facade, const QPointF &at)
{
    facade.setItemXY(at.x(), 0, true, false);
    facade.setItemXY(0, at.y(), false, true);
}

s_genDataParam params(int mode)
{
    s_genDataParam p;
    p.mode = mode;
    p.cycle = 1;
    return p;
}

enum Request { Mark, PreviewOutline, PreviewFrame, ProjectPreview };

// How one request of the facade ended: its data, or the reason it failed.
struct Ending
{
    bool done = false;
    QString reason;
    QByteArray data;
};

Ending generate(Quarvel &facade, Request request, int mode, const QList<QGraphicsItem *> &items)
{
    Ending ending;
    const bool mark = request == Mark;
    QSignalSpy finished(&facade, mark ? &Quarvel::genMDataFinish : &Quarvel::genPDataFinish);
    QSignalSpy failed(&facade, mark ? &Quarvel::genMDataFailed : &Quarvel::genPDataFailed);
    switch (request) {
    case Mark: facade.genMarkData(params(mode), items, true); break;
    case PreviewOutline: facade.genPreviewData(params(mode), items, true); break;
    case PreviewFrame: facade.genPreviewData(params(mode), items, false); break;
    case ProjectPreview: facade.genPreviewProject(params(mode), items, false); break;
    }
    if (!TestWait::until([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 30000))
        return ending;
    ending.done = !finished.isEmpty();
    if (!failed.isEmpty())
        ending.reason = failed.first().first().toString();
    ending.data = mark ? facade.getMarkData() : facade.gePreviewData();
    return ending;
}

// The extent of the marked moves, as the field carries each coordinate:
// signed, or unsigned along the turning axis (y) of a rotary mode.
QRectF movesOf(const QByteArray &data, bool headed, bool unsignedY)
{
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (quint64 word : MarkWordDecoder::fromBytes(headed ? data.mid(MarkDataHeader::BlockSize) : data)) {
        if (MarkWord::opcodeOf(word) != MarkWord::MarkedMove)
            continue;
        const double x = MarkWord::xOf(word);
        const double y = unsignedY ? double((word >> MarkWord::YShift) & MarkWord::CoordMask) : MarkWord::yOf(word);
        minX = qMin(minX, x);
        maxX = qMax(maxX, x);
        minY = qMin(minY, y);
        maxY = qMax(maxY, y);
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

} // namespace ImportedJobs

using namespace ImportedJobs;
Q_DECLARE_METATYPE(ImportedJobs::Request)

class TestFacadeImportedJobs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A drawing goes out only where every point's word holds it: within
    // the words its moves arrive where the drawing lies, beyond them the
    // request fails naming the drawing and leaves no data to send.
    void drawingsAndTheWords_data()
    {
        QTest::addColumn<QSizeF>("size"); // mm
        QTest::addColumn<QPointF>("at");  // its centre, mm from the canvas centre
        QTest::addColumn<int>("mode");
        QTest::addColumn<Request>("request");
        QTest::addColumn<bool>("refused");
        const QSizeF issue(4000, 16575);
        QTest::newRow("4000 x 16575 mm, mark") << issue << QPointF() << 0 << Mark << true;
        QTest::newRow("4000 x 16575 mm, pointer outline") << issue << QPointF() << 0 << PreviewOutline << true;
        QTest::newRow("4000 x 16575 mm, pointer frame") << issue << QPointF() << 0 << PreviewFrame << true;
        QTest::newRow("4000 x 16575 mm, project preview") << issue << QPointF() << 0 << ProjectPreview << true;
        QTest::newRow("4000 x 12000 mm, mark") << QSizeF(4000, 12000) << QPointF() << 0 << Mark << false;
        QTest::newRow("4000 x 12000 mm, pointer outline")
            << QSizeF(4000, 12000) << QPointF() << 0 << PreviewOutline << false;
        // The words reach 6400.16 mm past the field's corner, 50 mm left of
        // the centre.
        QTest::newRow("reaching 6350 mm right") << QSizeF(10, 10) << QPointF(6345, 0) << 0 << Mark << false;
        QTest::newRow("reaching 6351 mm right") << QSizeF(10, 10) << QPointF(6346, 0) << 0 << Mark << true;
        QTest::newRow("reaching 6450 mm left") << QSizeF(10, 10) << QPointF(-6445, 0) << 0 << Mark << false;
        QTest::newRow("reaching 6451 mm left") << QSizeF(10, 10) << QPointF(-6446, 0) << 0 << Mark << true;
        // A rotary mode starts the job at the centre along its turning axis
        // and carries it unsigned, up to 8388607 units.
        QTest::newRow("rotary, 9000 mm along the turn") << QSizeF(10, 9000) << QPointF() << 1 << Mark << false;
        QTest::newRow("rotary, 14000 mm along the turn") << QSizeF(10, 14000) << QPointF() << 1 << Mark << true;
    }
    void drawingsAndTheWords()
    {
        QFETCH(QSizeF, size);
        QFETCH(QPointF, at);
        QFETCH(int, mode);
        QFETCH(Request, request);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.dxf"));
        writeRectangleDrawing(path, size.width(), size.height());
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        QGraphicsItem *drawing = added(*c.facade, [&] { c.facade->addDxfToScene(path); });
        QVERIFY2(drawing, qPrintable(c.facade->dxfRefusal()));
        c.facade->setSelected(drawing, true);
        placeSelected(*c.facade, at);
        const s_itemPropety record = c.facade->getItemPropety(drawing);
        QCOMPARE(record.width, size.width());
        QCOMPARE(record.height, size.height());
        QCOMPARE(record.pos, at);

        const Ending ending = generate(*c.facade, request, mode, {drawing});
        if (refused) {
            QVERIFY(!ending.done);
            const QString named =
                QStringLiteral("位于 X %1 mm、Y %2 mm 的对象（%3 × %4 mm）超出了打标数据能表示的坐标范围")
                    .arg(at.x(), 0, 'f', 2)
                    .arg(at.y(), 0, 'f', 2)
                    .arg(size.width(), 0, 'f', 2)
                    .arg(size.height(), 0, 'f', 2);
            QCOMPARE(ending.reason, named);
            QVERIFY(ending.data.isEmpty());
            return;
        }
        QVERIFY2(ending.done, qPrintable(ending.reason));
        // Every corner where the drawing lies, worked out here: x and y at
        // (mm + 50) * 655.35, rounded; along a rotary turn the lowest edge
        // at 32767 and the rest above it.
        const QRectF mm(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height());
        const auto galvo = [](double v) { return std::round((v + 50.0) * GalvoPerMm); };
        QRectF expected(QPointF(galvo(mm.left()), galvo(mm.top())), QPointF(galvo(mm.right()), galvo(mm.bottom())));
        if (mode != 0)
            expected = QRectF(expected.left(), 32767, expected.width(), std::round(size.height() * GalvoPerMm));
        const QRectF moves = movesOf(ending.data, request == Mark || request == ProjectPreview, mode != 0);
        QVERIFY2(qAbs(moves.left() - expected.left()) <= 1 && qAbs(moves.right() - expected.right()) <= 1
                     && qAbs(moves.top() - expected.top()) <= 1 && qAbs(moves.bottom() - expected.bottom()) <= 1,
                 qPrintable(QStringLiteral("moves %1,%2 .. %3,%4, drawing %5,%6 .. %7,%8")
                                .arg(moves.left())
                                .arg(moves.top())
                                .arg(moves.right())
                                .arg(moves.bottom())
                                .arg(expected.left())
                                .arg(expected.top())
                                .arg(expected.right())
                                .arg(expected.bottom())));
    }
};

VELTRANE_TEST(TestFacadeImportedJobs)
#include "tst_FacadeImportedJobs.moc"
