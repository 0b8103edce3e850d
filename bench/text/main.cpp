// Times GraphicsTextItem::rebuild on a 200-character text: once in
// DejaVu Sans with a hatch fill (one fill per character), once in a
// generated SHX font whose letters are staircases of strokes that meet end
// to end, so that the per-character stroke joining (cubic in the strokes of
// one character) has work to do. Prints milliseconds per build.

#include "PeakMemory.h"
#include "ShxFixtures.h"
#include "text/GraphicsTextItem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int TextLength = 200;

QString benchText()
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString text;
    for (int i = 0; i < TextLength; ++i)
        text.append(letters.at(i % letters.size()));
    return text;
}

// A staircase of steps strokes: each step is its own stroke (the pen
// leaves and comes back between them), so joining makes one polyline.
QByteArray staircase(int steps)
{
    QByteArray bytes;
    for (int s = 0; s < steps; ++s) {
        bytes.append('\x01');
        bytes.append(s % 2 == 0 ? '\x10' : '\x14');
        bytes.append("\x02\x10\x18", 3);
    }
    const int right = (steps + 1) / 2;
    const int up = steps / 2;
    bytes.append('\x02');
    bytes.append(char(0x0C | (up << 4)));
    bytes.append(char(0x00 | ((8 - right) << 4)));
    bytes.append('\x00');
    return bytes;
}

double msPerBuild(GraphicsTextItem &item, int rounds)
{
    item.rebuild();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        item.rebuild();
    return timer.nsecsElapsed() / 1e6 / rounds;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTemporaryDir dir;
    const QString ttf = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!dir.isValid() || !QFile::exists(ttf)) {
        std::fprintf(stderr, "needs a temporary folder and %s\n", qPrintable(ttf));
        return 1;
    }

    s_textParam trueType;
    trueType.text = benchText();
    trueType.fontpath = ttf;
    trueType.size = 300;
    GraphicsTextItem hatched(trueType);
    fillParam fill;
    fill.enableFill = true;
    fill.enableOutline = true;
    fill.dist = 2.0f; // 0.04 mm
    hatched.fillParams = {fill};
    const double ttfMs = msPerBuild(hatched, 5);
    qsizetype hatchPoints = hatched.fillPoints.size();

    const int steps = 12;
    QList<ShxFixtures::Glyph> glyphs;
    for (char c = 'A'; c <= 'Z'; ++c)
        glyphs.append({c, staircase(steps)});
    const QString shx = dir.filePath(QStringLiteral("stairs.shx"));
    if (!ShxFixtures::writeFile(shx, ShxFixtures::unifont(8, 0, glyphs))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(shx));
        return 1;
    }
    s_textParam single = trueType;
    single.type = 0;
    single.fontpath = shx;
    GraphicsTextItem strokes(single);
    const double shxMs = msPerBuild(strokes, 20);

    std::printf("text: %d characters\n", TextLength);
    std::printf("TrueType, hatch 0.04 mm: %.2f ms per build (%lld hatch points)\n", ttfMs,
                static_cast<long long>(hatchPoints));
    std::printf("SHX, %d strokes per character: %.2f ms per build (%lld polylines after joining)\n", steps, shxMs,
                static_cast<long long>(strokes.polygons().size()));
    std::printf("peak memory: %.1f MB\n", peakMemoryMB());
    return 0;
}
