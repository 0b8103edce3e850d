/*
 * Checks how a grey picture is cut into relief layers and how these are written as hatch lines.
 * The plan helpers levelInterval, startLevels and layerCount are tested on their own; whole jobs
 * go from reliefItem through generate and are judged by their decoded words. Layers are separated
 * by a centre jump and a ZSTEP word, and a final ZSTEP carries the sum of those steps, so layer
 * count, repeats and step depth can be read back from the words. The last test fills a ReliefTask
 * by hand to look at the lines of single layers.
 */
#include "BitmapTestSupport.h"

#include "markdata/ReliefLayers.h"

#include <opencv2/core.hpp>

#include "TestWait.h"

#include <cmath>

#include "TestRegistry.h"

using namespace BitmapTest;

namespace {
// Left half black, right half white: greys 0 and 255.
QImage halves(int w, int h)
{
    QImage img = uniform(w, h, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            img.scanLine(y)[x] = 0;
    return img;
}

// layers is the wanted count, which the grey range can turn into more or fewer. times marks each
// layer that often, and a stepDeep of 0 leaves out the step words.
MarkItemView reliefItem(const QImage &img, int layers, int times, int stepDeep)
{
    MarkItemView item = imageItem(img);
    item.dpi = 127; // hatch lines ten pixels apart
    item.image.lamination = true;
    item.image.laminationSize = layers;
    item.image.laminationTimes = times;
    item.image.stepDeep = stepDeep;
    item.powerWord = 153;
    return item;
}

// Direction of each hatch line (jump then marked move), degrees in [0, 180).
QList<double> lineAngles(const QList<quint64> &words)
{
    QList<double> angles;
    // Testing k + 1 against the signed size keeps the pair inside the list and skips the loop for
    // an empty one.
    for (qsizetype k = 0; k + 1 < words.size(); ++k) {
        if (MarkWord::opcodeOf(words[k]) != MarkWord::Jump || MarkWord::opcodeOf(words[k + 1]) != MarkWord::MarkedMove)
            continue;
        const double dx = MarkWord::xOf(words[k + 1]) - MarkWord::xOf(words[k]);
        const double dy = MarkWord::yOf(words[k + 1]) - MarkWord::yOf(words[k]);
        if (std::hypot(dx, dy) < 50.0) // a corner touch: too short to have a direction
            continue;
        // A line drawn backward has the same direction as one drawn forward, so angles are folded
        // by 180: -150 becomes 30, and 180 becomes 0.
        double a = std::atan2(dy, dx) * 180.0 / M_PI;
        while (a < 0)
            a += 180.0;
        while (a >= 180.0)
            a -= 180.0;
        angles << a;
    }
    return angles;
}
} // namespace

class TestReliefLayers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { GenerationTestEnvironment::reset(MarkTest::flatDevice()); }

    void layerPlan_data()
    {
        QTest::addColumn<int>("maxGrey");
        QTest::addColumn<int>("minGrey");
        QTest::addColumn<int>("layers");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastLevel");
        // The interval is 256 / 16 = 16 greys. Levels start at 1 and go up by 16, so the sixteenth
        // is 1 + 15 * 16 = 241.
        QTest::newRow("255/0, 16 layers") << 255 << 0 << 16 << 16 << 16 << 241;
        QTest::newRow("255/0, 300 layers: one level each") << 255 << 0 << 300 << 1 << 255 << 255;
        QTest::newRow("255/0, 4 layers") << 255 << 0 << 4 << 64 << 4 << 193;
        QTest::newRow("one grey value: no layer") << 90 << 90 << 16 << 5 << 0 << -1;
        // A count of 0 acts as one layer whose interval of 256 spans the whole range.
        QTest::newRow("no layer count wanted") << 255 << 0 << 0 << 256 << 1 << 1;
        QTest::newRow("negative layer count: one level each") << 255 << 0 << -3 << 1 << 255 << 255;
    }
    void layerPlan()
    {
        QFETCH(int, maxGrey);
        QFETCH(int, minGrey);
        QFETCH(int, layers);
        QFETCH(int, interval);
        QFETCH(int, count);
        QFETCH(int, lastLevel);
        QCOMPARE(ReliefLayers::levelInterval(maxGrey, layers), interval);
        const QList<int> levels = ReliefLayers::startLevels(maxGrey, minGrey, layers);
        QCOMPARE(levels.size(), count);
        // Without layers there is no first or last level to read, and the -1 in the data row is
        // only a filler.
        if (count > 0) {
            QCOMPARE(levels.first(), 1);
            QCOMPARE(levels.last(), lastLevel);
        }
    }

    // The layers counted ahead of a job are the layers the job steps
    // between: a grey range that does not divide evenly makes more than
    // chosen (0..255 in 10 makes 11, 0..128 in 10 makes 11), a few greys
    // fewer, a single grey none.
    void layerCountIsWhatTheJobMarks_data()
    {
        QTest::addColumn<int>("dark");
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("layers");
        QTest::addColumn<int>("made");
        QTest::newRow("0..255 in 16: even") << 0 << 255 << 16 << 16;
        QTest::newRow("0..255 in 10: one more") << 0 << 255 << 10 << 11;
        QTest::newRow("0..128 in 10: one more") << 0 << 128 << 10 << 11;
        // Whole-number division makes the interval 256 / 100 = 2, so the levels 1, 3 and so on up
        // to 255 make 128 layers.
        QTest::newRow("0..255 in 100: two more") << 0 << 255 << 100 << 128;
        // The interval, 103 / 16 = 6, is wider than the two greys between 100 and 102, so one
        // layer covers them.
        QTest::newRow("100..102 in 16: one") << 100 << 102 << 16 << 1;
        QTest::newRow("a single grey: none") << 90 << 90 << 16 << 0;
    }
    void layerCountIsWhatTheJobMarks()
    {
        QFETCH(int, dark);
        QFETCH(int, light);
        QFETCH(int, layers);
        QFETCH(int, made);
        QImage img = uniform(32, 32, light);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width() / 2; ++x)
                img.scanLine(y)[x] = uchar(dark);
        QCOMPARE(ReliefLayers::layerCount(img, layers), made);
        // A colour picture is counted by the grey the marks read of it.
        QCOMPARE(ReliefLayers::layerCount(img.convertToFormat(QImage::Format_RGB32), layers), made);
        QCOMPARE(ReliefLayers::layerCount(QImage(), layers), 0);

        const Output out = generate(reliefItem(img, layers, 1, 1));
        const QStringList lines = MarkWordDecoder::describe(out.words);
        // Steps stand between layers, one fewer than there are layers. qMax covers the single
        // grey, where 0 - 1 would ask for -1 steps.
        QCOMPARE(lines.count(QStringLiteral("ZSTEP 1 bit31")), qMax(0, made - 1));
    }

    void sixteenLayersWithSteps()
    {
        const Output out = generate(reliefItem(halves(64, 64), 16, 1, 1));
        const QStringList lines = MarkWordDecoder::describe(out.words);
        QCOMPARE(lines.count(QStringLiteral("ZSTEP 1 bit31")), 15);
        // The closing step has no bit31 and holds the sum of the steps before it: 15 steps of 1.
        QCOMPARE(lines.last(), QStringLiteral("ZSTEP 15"));
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("JUMP 32767,32767 v=0"));
        QCOMPARE(out.segments.size(), 1);
        // Layers, centre jumps and steps share one segment, whose length is the word count times 8
        // bytes.
        QCOMPARE(out.segments[0].toObject().value(QStringLiteral("len")).toInteger(), qint64(out.words.size()) * 8);
    }

    void repeatedLayersAndTheFinalStep()
    {
        const Output out = generate(reliefItem(halves(64, 64), 4, 3, 5));
        const QStringList lines = MarkWordDecoder::describe(out.words);
        // Layer 0 three times without steps; layers 1..3 three times each,
        // each copy behind its own centre jump and step.
        QCOMPARE(lines.count(QStringLiteral("ZSTEP 5 bit31")), 9);
        // Three layers of three copies make 9 steps of 5, together 45.
        QCOMPARE(lines.last(), QStringLiteral("ZSTEP 45"));
        const qsizetype firstStep = lines.indexOf(QStringLiteral("ZSTEP 5 bit31"));
        QCOMPARE(lines.at(firstStep - 1), QStringLiteral("JUMP 32767,32767 v=0"));
        // The words before the first centre jump are the three copies of layer 0, so their number
        // must divide by 3. The comparisons below then check that the copies are identical.
        QVERIFY(firstStep > 3 && (firstStep - 1) % 3 == 0);
        const qsizetype layer0 = (firstStep - 1) / 3;
        QCOMPARE(lines.mid(0, layer0), lines.mid(layer0, layer0));
        QCOMPARE(lines.mid(0, layer0), lines.mid(2 * layer0, layer0));
        QVERIFY(out.time > 0.0);

        // Without steps: no step words at all.
        const Output flat = generate(reliefItem(halves(64, 64), 4, 3, 0));
        for (const QString &l : MarkWordDecoder::describe(flat.words))
            QVERIFY2(!l.startsWith(QLatin1String("ZSTEP")), qPrintable(l));
    }

    void noLayerCountStillRuns()
    {
        // A layer count of 0 must not leave the pool without a thread.
        const Output out = generate(reliefItem(halves(32, 32), 0, 1, 5));
        const QStringList lines = MarkWordDecoder::describe(out.words);
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.last(), QStringLiteral("JUMP 32767,32767 v=0")); // one layer: no final step
    }

    void singleGreyValue()
    {
        // One grey value makes no layers, so only the centre jump is left, and no step is written
        // although stepDeep is 5.
        const Output out = generate(reliefItem(uniform(20, 20, 90), 16, 1, 5));
        COMPARE_WORDS(out.words, QStringList{QStringLiteral("JUMP 32767,32767 v=0")});
        QCOMPARE(out.segments.size(), 1);
    }

    void hatchAngleGrowsPerLayer()
    {
        // A dark square in the middle of a white image.
        QImage img = uniform(200, 200, 255);
        for (int y = 50; y < 150; ++y)
            for (int x = 50; x < 150; ++x)
                img.scanLine(y)[x] = 0;
        MarkItemView item = reliefItem(img, 4, 1, 0);
        item.image.stepAngle = 30;
        DataGeneration gen;
        // The matrix wraps the image's own memory without copying it, so img has to outlive it and
        // stay unchanged. The line length is passed because QImage may pad its rows.
        const cv::Mat matrix(img.height(), img.width(), CV_8UC1, img.bits(), size_t(img.bytesPerLine()));
        ReliefTask task;
        // 64 is the interval for greys up to 255 in 4 layers, 256 / 4, and has to match the start
        // levels set in the loop.
        task.interval = 64;
        task.maxGrey = 255;
        task.pixelStep = 8;
        // The task keeps plain pointers to these locals, so they must stay alive until the last
        // call to reliefLayerWords.
        task.greyMatrix = &matrix;
        task.greyImage = &img;
        task.item = &item;
        task.generation = &gen;
        for (int layer = 0; layer < 3; ++layer) {
            // The start levels are 1, 65 and 129. The result's index must lead back to the layer:
            // (129 - 1) / 64 = 2.
            task.startLevel = 1 + layer * 64;
            const ReliefLayerResult r = ReliefLayers::reliefLayerWords(task);
            QCOMPARE(r.index, layer);
            const QList<double> angles = lineAngles(r.words);
            QVERIFY2(angles.size() >= 8, qPrintable(QString::number(angles.size())));
            // Screen y grows downward, so +30 degrees shows as 150 or 30.
            const double expected = layer * 30.0;
            const auto near = [](double a, double b) {
                // Directions wrap at 180 degrees, so the shorter way round counts: 179.5 and 0 are
                // half a degree apart, not 179.5.
                const double d = std::fmod(qAbs(a - b), 180.0);
                return qMin(d, 180.0 - d) < 1.0;
            };
            for (double a : angles)
                QVERIFY2(near(a, expected) || near(a, 180.0 - expected),
                         qPrintable(QStringLiteral("layer %1 line at %2").arg(layer).arg(a)));
            QVERIFY(r.time > 0.0);
        }
    }
};

VELTRANE_TEST(TestReliefLayers)
#include "tst_ReliefLayers.moc"
