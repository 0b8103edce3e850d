// Times VectorFileImporter::importVectorFile on two generated files: a
// PostScript program of tens of megabytes (Illustrator-style lines, curves,
// rectangles and fills among colour and state operators) and a PDF page
// whose Flate-compressed content holds 10^5 path operators. Then the
// PostScript file imported as an Illustrator file in the real main window:
// placed on the user-interface thread as the facade does it ("on the ui
// thread"), through the draw tool bar's import, read off that thread behind
// its progress box ("imported"), and that import cancelled from a tenth of
// a second to a second and a half after its box shows: per run the time to
// the canvas, the longest stall of the user-interface thread and, cancelled,
// the time from the cancel to the canvas being free again. Then the same
// runs on a generated HPGL plot file (pen moves of small squares and
// zigzags, tens of megabytes).
//
// Arguments: the PostScript file's size and the plot file's size in
// megabytes (40 and 30 unless given; 0 leaves that file out).

#include "PeakMemory.h"
#include "WindowImport.h"
#include "imported/HpglReader.h"
#include "imported/VectorFileImporter.h"

#include <QApplication>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Generated
{
    QByteArray bytes;
    qint64 pathOperators = 0;
};

// One closed glyph-like shape: a move, lines, curves, a close and a paint,
// wrapped in the state operators real drawings carry around every shape.
void appendShape(QByteArray &out, qint64 &operators, int k, bool pdf)
{
    const double x = (k % 500) * 1.7;
    const double y = (k / 500 % 500) * 1.3;
    out += pdf ? "q 0.2 0.4 0.6 rg " : "0.2 0.4 0.6 0.1 k 1 w ";
    out += QByteArray::number(x, 'f', 3) + ' ' + QByteArray::number(y, 'f', 3) + " m ";
    out += QByteArray::number(x + 1, 'f', 3) + ' ' + QByteArray::number(y, 'f', 3) + " l ";
    out += QByteArray::number(x + 1.2, 'f', 3) + ' ' + QByteArray::number(y + 0.3, 'f', 3) + ' '
        + QByteArray::number(x + 1.2, 'f', 3) + ' ' + QByteArray::number(y + 0.7, 'f', 3) + ' '
        + QByteArray::number(x + 1, 'f', 3) + ' ' + QByteArray::number(y + 1, 'f', 3) + " c ";
    out += QByteArray::number(x, 'f', 3) + ' ' + QByteArray::number(y + 1, 'f', 3) + " l h f";
    out += pdf ? " Q\n" : "\n";
    operators += 5; // m l c l h
    if (k % 4 == 0) {
        out += QByteArray::number(x + 0.2, 'f', 3) + ' ' + QByteArray::number(y + 0.2, 'f', 3) + " 0.5 0.5 re S\n";
        operators += 1;
    }
}

Generated postScript(qint64 targetBytes)
{
    Generated g;
    g.bytes = "%!PS-Adobe-3.0\n%%Creator: bench\n%%EndSetup\n";
    for (int k = 0; g.bytes.size() < targetBytes; ++k)
        appendShape(g.bytes, g.pathOperators, k, false);
    g.bytes += "%%PageTrailer\n%%EOF\n";
    return g;
}

Generated pdf(qint64 operators)
{
    Generated g;
    QByteArray content;
    for (int k = 0; g.pathOperators < operators; ++k)
        appendShape(content, g.pathOperators, k, true);
    const QByteArray stream = qCompress(content, 6).mid(4);
    g.bytes = "%PDF-1.4\n1 0 obj\n<</Type /Pages /Kids [3 0 R] /Count 1>>\nendobj\n"
              "3 0 obj\n<</Type /Page /Parent 1 0 R /MediaBox [0 0 842 595] /Contents 4 0 R>>\nendobj\n"
              "4 0 obj\n<</Length " + QByteArray::number(stream.size()) + " /Filter /FlateDecode>>stream\n"
        + stream + "\nendstream\nendobj\n%%EOF\n";
    return g;
}

// Squares of four pen-down moves, every third one drawn as a zigzag of
// eight moves in one part, in parts ended by ";" as plotters write them.
Generated plot(qint64 targetBytes)
{
    Generated g;
    g.bytes = "IN;SP1;\n";
    for (int k = 0; g.bytes.size() < targetBytes; ++k) {
        const int x = k % 1000 * 40;
        const int y = k / 1000 % 1000 * 40;
        g.bytes += "PU" + QByteArray::number(x) + ',' + QByteArray::number(y) + ';';
        if (k % 3 == 0) {
            g.bytes += "PD";
            for (int j = 1; j <= 8; ++j)
                g.bytes += (j > 1 ? "," : "") + QByteArray::number(x + 4 * j) + ',' + QByteArray::number(y + j % 2 * 20);
            g.bytes += ";\n";
            g.pathOperators += 9;
            continue;
        }
        g.bytes += "PD" + QByteArray::number(x + 30) + ',' + QByteArray::number(y) + ";PD" + QByteArray::number(x + 30)
                   + ',' + QByteArray::number(y + 30) + ";PD" + QByteArray::number(x) + ',' + QByteArray::number(y + 30)
                   + ";PD" + QByteArray::number(x) + ',' + QByteArray::number(y) + ";\n";
        g.pathOperators += 5;
    }
    g.bytes += "PU0,0;SP0;\n";
    return g;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void run(const char *label, const Generated &g, const QString &path)
{
    if (!writeFile(path, g.bytes)) {
        std::printf("%s: cannot write %s\n", label, qPrintable(path));
        return;
    }
    VectorFileImporter importer;
    QElapsedTimer timer;
    timer.start();
    const ImportedPathList paths = importer.importVectorFile(path);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%-10s %8.2f MB  %9lld path ops  %8lld items  %7.3f s  %7.1f MB/s  %10.0f ops/s  peak %.0f MB%s\n",
                label, g.bytes.size() / 1e6, static_cast<long long>(g.pathOperators),
                static_cast<long long>(paths.size()), seconds, g.bytes.size() / 1e6 / seconds,
                g.pathOperators / seconds, peakMemoryMB(),
                importer.lastError().isEmpty() ? "" : qPrintable(QStringLiteral("  error: ") + importer.lastError()));
}

void printWindowFigures(const char *label, const WindowImportFigures &f)
{
    std::printf("  %-18s %s  to canvas %8.1f ms  longest stall %7.1f ms  progress %s", label,
                f.placed ? "placed   " : "not placed", f.canvasMs, f.stallMs, f.progressShown ? "shown" : "not shown");
    if (f.cancelledMs >= 0)
        std::printf("  cancel answered in %.1f ms", f.cancelledMs);
    std::printf("\n");
    std::fflush(stdout);
}

void runInWindow(TolvicWidget &window, const QString &path)
{
    Quarvel *facade = window.quarvel();
    printWindowFigures("on the ui thread", WindowImport::run(window, [&] { facade->addShapeToScene(path); }));
    printWindowFigures("imported", WindowImport::run(window, [&] { window.drawToolBar()->addFileToScene(path); }));
    // Cancelled at several moments, so that each stage of the reading
    // meets a cancel: the slowest answer is the longest stage that cannot
    // be stopped.
    for (const int after : {100, 300, 600, 1000, 1500}) {
        const QByteArray label = "cancelled +" + QByteArray::number(after) + " ms";
        printWindowFigures(label.constData(), WindowImport::run(
                                                  window, [&] { window.drawToolBar()->addFileToScene(path); }, after));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 40;
    const qint64 plotMegabytes = argc > 2 ? QByteArray(argv[2]).toLongLong() : 30;
    QTemporaryDir folder;
    TolvicWidget window;
    window.resize(1600, 1000);
    window.show();
    WindowImport::settle(500);

    if (megabytes > 0) {
        const Generated drawing = postScript(megabytes * 1000 * 1000);
        run("PostScript", drawing, folder.filePath(QStringLiteral("drawing.eps")));
        run("PDF", pdf(100000), folder.filePath(QStringLiteral("page.pdf")));
        const QString path = folder.filePath(QStringLiteral("drawing.ai"));
        if (!writeFile(path, drawing.bytes))
            return 1;
        std::printf("%.2f MB PostScript as drawing.ai in the main window:\n", drawing.bytes.size() / 1e6);
        runInWindow(window, path);
    }

    if (plotMegabytes > 0) {
        const Generated drawing = plot(plotMegabytes * 1000 * 1000);
        const QString path = folder.filePath(QStringLiteral("plot.plt"));
        if (!writeFile(path, drawing.bytes))
            return 1;
        HpglReader reader;
        QElapsedTimer timer;
        timer.start();
        if (!reader.readFile(path))
            return 1;
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("%-10s %8.2f MB  %9lld pen moves  %8lld parts  %7.3f s  %7.1f MB/s  %10.0f moves/s  peak %.0f MB\n",
                    "HPGL", drawing.bytes.size() / 1e6, static_cast<long long>(drawing.pathOperators),
                    static_cast<long long>(reader.commands().size()), seconds, drawing.bytes.size() / 1e6 / seconds,
                    drawing.pathOperators / seconds, peakMemoryMB());
        std::printf("%.2f MB HPGL as plot.plt in the main window:\n", drawing.bytes.size() / 1e6);
        runInWindow(window, path);
    }
    return 0;
}
