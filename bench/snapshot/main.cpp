// Times what every relief preview and mark costs in the model view: the
// radial grayscale (the colour pass alone and with its buffer upload) on
// generated surfaces of about 100 k and 1 M triangles, a 2800 × 2800
// off-screen snapshot, and the paint rate at 1280 × 720.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_snapshot [smallTriangles largeTriangles]

#include "BestOf.h"
#include "PeakMemory.h"
#include "camera/ViewCamera.h"
#include "loader/ModelFileLoader.h"
#include "view/ColorConversions.h"
#include "view/ModelDisplayer.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// A wavy relief of n × n quads, two triangles each, as binary STL.
bool writeRelief(int n, const QString &path)
{
    FILE *out = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!out)
        return false;
    // Binary STL is an 80-byte header, a 4-byte triangle count and then 50 bytes per triangle. The
    // rest of the array is zero-filled, and the text must not begin with "solid", the mark of the
    // ASCII form.
    char header[80] = "relief";
    std::fwrite(header, 1, sizeof header, out);
    // Two triangles per quad. The 2LL makes the product 64-bit before it is narrowed to the four
    // bytes the format holds.
    const unsigned int count = unsigned(2LL * n * n);
    std::fwrite(&count, 4, 1, out);
    // Maps grid indices 0 to n onto -50 to 50 in x and y. Neighbouring quads pass the same indices
    // for a shared corner and so get identical coordinates, which leaves no cracks.
    const auto point = [n](int i, int j, float *xyz) {
        const float x = 100.0f * i / n - 50.0f;
        const float y = 100.0f * j / n - 50.0f;
        xyz[0] = x;
        xyz[1] = y;
        xyz[2] = 5.0f * std::sin(x * 0.2f) * std::cos(y * 0.15f);
    };
    const auto triangle = [&](int ai, int aj, int bi, int bj, int ci, int cj) {
        // The first three floats are the normal, +z for every facet whatever its slope. The 48
        // bytes of floats and the 2 attribute bytes are written separately, since a struct of both
        // would be padded beyond 50.
        float record[12] = {0, 0, 1};
        point(ai, aj, record + 3);
        point(bi, bj, record + 6);
        point(ci, cj, record + 9);
        const unsigned short attributes = 0;
        std::fwrite(record, sizeof record, 1, out);
        std::fwrite(&attributes, 2, 1, out);
    };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Both triangles share the diagonal from (i, j) to (i + 1, j + 1) and run
            // counter-clockwise seen from +z, in agreement with the stored normal.
            triangle(i, j, i + 1, j, i + 1, j + 1);
            triangle(i, j, i + 1, j + 1, i, j + 1);
        }
    }
    return std::fclose(out) == 0;
}

// The view with its paint step reachable, to time frames without the
// window system's pacing.
class TimedView : public ModelDisplayer
{
public:
    using ModelDisplayer::ModelDisplayer;
    void paintOnce()
    {
        // Called outside a paint event, paintGL finds no current context unless it is made so
        // here. glFinish then waits for the GPU, so the time covers the drawing and not just the
        // queuing of commands.
        makeCurrent();
        paintGL();
        context()->functions()->glFinish();
        doneCurrent();
    }
};

struct Figures
{
    qsizetype vertices = 0;
    double colourMs = 0;
    double radialMs = 0;
};

bool measure(int triangles, const QString &folder, bool snapshotAndPaint, Figures &figures)
{
    // Inverts triangles = 2 * n * n, at least one quad: 100,000 gives n = 224 and 100,352
    // triangles, so the printed count is worked out again from n.
    const int n = std::max(1, int(std::lround(std::sqrt(triangles / 2.0))));
    const QString file = folder + QStringLiteral("/relief-%1.stl").arg(n);
    if (!writeRelief(n, file))
        return false;
    auto loader = std::make_shared<ModelFileLoader>();
    if (!loader->loadModel(file)) {
        std::printf("load failed: %s\n", qPrintable(loader->lastError()));
        return false;
    }
    QList<Vertex> vertices;
    for (const QList<Vertex> &mesh : loader->meshVertices())
        vertices.append(mesh);
    figures.vertices = vertices.size();

    auto camera = std::make_shared<ViewCamera>();
    TimedView view(loader, camera);
    view.resize(1280, 720);
    view.show();
    QElapsedTimer waited;
    waited.start();
    // The view becomes ready only while events are handled, so the loop pumps them, for ten
    // seconds at most, instead of sleeping.
    while (!view.isReady() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!view.isReady())
        return false;
    view.paintOnce();

    const QVector3D eye = camera->position();
    // The depth pass reads positions only, so one copy serves every run.
    QList<Vertex> copy = vertices;
    figures.colourMs = bestMilliseconds(5, [&] { ColorConversions::radialGrayscale(copy, eye); });
    figures.radialMs = bestMilliseconds(3, [&] { view.applyRadialGrayscaleValues(GRAY_RANGE_16BIT); });
    std::printf("%lld triangles, %lld vertices: radial grayscale %.1f ms (colours alone %.1f ms, %.1f ns/vertex)\n",
                2LL * n * n, qlonglong(figures.vertices), figures.radialMs, figures.colourMs,
                figures.colourMs * 1e6 / figures.vertices);

    if (snapshotAndPaint) {
        bool saved = true;
        const QString image = folder + QStringLiteral("/snapshot.png");
        // The call stands before "&& saved" so that every run really writes the image. The other
        // way round, one failure would short-circuit the later runs and time nothing.
        const double snapMs = bestMilliseconds(3, [&] {
            saved = view.saveFramebufferToImage(image, QStringLiteral("PNG"), 2800, 2800) && saved;
        });
        const QImage written(image);
        // Encodes the same picture again from memory, to show how much of the snapshot time is PNG
        // work.
        const double encodeMs = bestMilliseconds(3, [&] { written.save(image, "PNG"); });
        std::printf("snapshot 2800 x 2800: %.1f ms, of which PNG encoding %.1f ms%s\n", snapMs,
                    encodeMs, saved ? "" : "  FAILED");
        view.cancelGrayscaleConvertion();
        const int frames = 30;
        // One timed block of 30 frames: 600 ms for the block would print as 50 frames per second.
        const double paintMs = bestMilliseconds(1, [&] {
            for (int frame = 0; frame < frames; ++frame)
                view.paintOnce();
        });
        std::printf("paint at 1280 x 720: %.1f frames per second\n", frames * 1000.0 / paintMs);
    }
    std::printf("peak memory so far: %.0f MB\n", peakMemoryMB());
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The sizes count only as a pair; a single argument leaves both defaults in force.
    const int small = argc > 2 ? std::atoi(argv[1]) : 100000;
    const int large = argc > 2 ? std::atoi(argv[2]) : 1000000;
    QTemporaryDir folder;
    Figures smallFigures, largeFigures;
    if (!measure(small, folder.path(), false, smallFigures)
        || !measure(large, folder.path(), true, largeFigures))
        return 1;
    // Compares time per vertex, so linear cost gives 1 whatever the sizes: 10 ms for 300,000
    // vertices against 120 ms for 3,000,000 gives 1.2.
    const auto ratio = [&](double Figures::*ms) {
        return (largeFigures.*ms / largeFigures.vertices) / (smallFigures.*ms / smallFigures.vertices);
    };
    std::printf("time per vertex, large / small (goal: within 1.5): radial grayscale %.2f, colours alone %.2f\n",
                ratio(&Figures::radialMs), ratio(&Figures::colourMs));
    return 0;
}
