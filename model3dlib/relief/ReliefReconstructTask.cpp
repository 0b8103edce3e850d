/*
 * Turns an encoded depth image and colour image into relief points, slices them into ordered layer
 * paths and hands the result to the report callbacks. The images are decoded, brought to a common
 * size and masked by raw depth before the depth is normalised, because the mask needs the original
 * values. The points then become centred positions, and the slicer returns paths as indices into
 * that one list. Both the plane contours and the vertices are built from those indices, so the
 * list must stay unchanged until the last report. A stop request is looked at once here, after
 * slicing.
 */
#include "relief/ReliefReconstructTask.h"

#include "algo/AlgoStop.h"
#include "algo/LargePages.h"
#include "relief/ReliefRaster.h"
#include "slicing/LayerSlicing.h"

#include <QCoreApplication>
#include <QDebug>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <exception>

namespace {
// Progress texts are shown in the 3D page's progress dialog.
struct Texts
{
    // Gives the struct a tr() that looks texts up under the pipeline's class name, so that name
    // must match the context used in the translation files.
    Q_DECLARE_TR_FUNCTIONS(ReliefReconstructPipeline)
};

// Reads the bytes in place; an empty array is no image.
cv::Mat decodeImage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return cv::Mat();
    // The matrix only borrows the array's memory, so the bytes must stay alive until imdecode
    // returns. IMREAD_UNCHANGED keeps 16-bit depth and an alpha channel, both of which are used
    // later.
    const cv::Mat buffer(1, int(bytes.size()), CV_8UC1, const_cast<char *>(bytes.constData()));
    return cv::imdecode(buffer, cv::IMREAD_UNCHANGED);
}

// Hides every colour pixel whose raw depth is 10 or less (the background of
// a depth capture). Only integer depth rasters carry raw values to compare.
template<typename Depth>
void maskShallowPixels(const cv::Mat &depth, cv::Mat &colours)
{
    // Both rasters must have the same size, since one row and column index serves both. Alpha 0
    // can never exceed the alpha threshold, so a pixel still at 0 after resampling gets no point.
    for (int row = 0; row < depth.rows; ++row) {
        const Depth *values = depth.ptr<Depth>(row);
        cv::Vec4b *pixels = colours.ptr<cv::Vec4b>(row);
        for (int column = 0; column < depth.cols; ++column) {
            if (values[column] <= 10)
                pixels[column][3] = 0;
        }
    }
}

QVector3D reliefPosition(const ReliefPoint &point, const ReliefReconstructParams &params)
{
    // Moves the raster's corner origin to the centre: with width 35 and height 40, the point at x
    // 0, z 0 goes to (−17.5, 20). The y centring relies on reliefHeight matching the height the
    // raster really covers, which follows from the image's aspect ratio.
    return QVector3D(point.x - params.reliefWidth * 0.5f, point.z + params.reliefHeight * 0.5f,
                     point.y);
}

Vertex reliefVertexAt(const QVector3D &position)
{
    Vertex vertex;
    vertex.position = position;
    vertex.normal = QVector3D(0.0f, 0.0f, 1.0f);
    // A fixed opaque black; the image colours have done their work once the points are chosen and
    // are not carried into the vertices.
    vertex.color = QVector4D(0.0f, 0.0f, 0.0f, 1.0f);
    vertex.boneIds[0] = vertex.boneIds[1] = vertex.boneIds[2] = vertex.boneIds[3] = 0;
    return vertex;
}

bool validRasterParams(const ReliefReconstructParams &params, QString &error)
{
    // Quantisation divides by the step and the slicer bins by it.
    if (!(params.depthStep > 0.0f) || !std::isfinite(params.depthStep)) {
        error = QStringLiteral("depth step %1 is not a positive number").arg(params.depthStep);
        return false;
    }
    // The bounds keep the later int conversions defined: 2147483648 is the first float past the
    // int range, and at least 1 means truncation cannot give 0. Writing the tests as negated
    // ranges also rejects NaN.
    if (!(params.resolution >= 1.0f && params.resolution < 2147483648.0f)
        || !(params.reliefWidth >= 1.0f && params.reliefWidth < 2147483648.0f)) {
        error = QStringLiteral("width %1 at resolution %2 gives no raster")
                    .arg(params.reliefWidth)
                    .arg(params.resolution);
        return false;
    }
    return true;
}

bool reliefPoints(const ReliefReconstructParams &params, std::vector<ReliefPoint> &points,
                  QString &error)
{
    const cv::Mat depthImage = decodeImage(params.depthImage);
    const cv::Mat colourImage = decodeImage(params.colorImage);
    if (depthImage.empty() || colourImage.empty()) {
        error = QStringLiteral("Error: Could not decode images from QByteArray");
        return false;
    }
    // Later steps read the pixels as four bytes, so other depths and channel counts have to be
    // turned away here.
    if (colourImage.depth() != CV_8U
        || (colourImage.channels() != 3 && colourImage.channels() != 4)) {
        error = QStringLiteral("the colour image is not 8-bit colour with three or four channels");
        return false;
    }
    if (!validRasterParams(params, error))
        return false;

    cv::Mat colours;
    // A three-channel image gets alpha 255, so only the depth mask can hide its pixels.
    cv::cvtColor(colourImage, colours,
                 colourImage.channels() == 3 ? cv::COLOR_BGR2RGBA : cv::COLOR_BGRA2RGBA);
    cv::Mat depth;
    if (depthImage.channels() > 1)
        cv::cvtColor(depthImage, depth, cv::COLOR_BGR2GRAY);
    else
        depth = depthImage;
    // Must come before masking, which pairs depth and colour pixels by index.
    if (depth.size() != colours.size())
        cv::resize(depth, depth, colours.size(), 0.0, 0.0, cv::INTER_LANCZOS4);
    if (depth.type() == CV_8UC1)
        maskShallowPixels<unsigned char>(depth, colours);
    else if (depth.type() == CV_16UC1)
        maskShallowPixels<unsigned short>(depth, colours);

    ReliefRasterSettings settings;
    // The fractions are dropped: a width of 35.7 is laid out as 35.
    settings.resolution = int(params.resolution);
    settings.width = int(params.reliefWidth);
    settings.depth = params.reliefDepth;
    settings.layerOffset = reliefLayerOffset(settings.resolution);
    settings.layerCount = params.layerCount;
    settings.depthStep = double(params.depthStep);
    settings.alphaThreshold = static_cast<unsigned char>(params.alphaThreshold);
    // Must follow the masking, because scaling to [0, 1] loses the raw values. Hidden pixels still
    // count towards the minimum and maximum.
    const cv::Mat heights = normalizeHeightMap(depth);
    // Checked here so that an impossible size is reported as an error rather than returned as an
    // empty point list. A 4000 × 1 image at width 35 and resolution 80 gives trunc(2800 / 4000) =
    // 0 rows.
    if (reliefRasterSize(heights.size(), settings.width, settings.resolution).empty()) {
        error = QStringLiteral("a %1 × %2 image at width %3 and resolution %4 gives no raster")
                    .arg(heights.cols)
                    .arg(heights.rows)
                    .arg(settings.width)
                    .arg(settings.resolution);
        return false;
    }
    points = heightMapToPoints(heights, colours, settings);
    return true;
}
} // namespace

bool reliefPointsFromImages(const ReliefReconstructParams &params,
                            std::vector<ReliefPoint> &points, QString &error)
{
    points.clear();
    // OpenCV refuses some odd images (two-channel depth, for one) by
    // throwing; on a worker thread that must end the run, not the program.
    try {
        return reliefPoints(params, points, error);
    } catch (const std::exception &failure) {
        // An exception may come at any step, so the caller gets an empty list with the error.
        points.clear();
        error = QStringLiteral("the images cannot be processed: %1")
                    .arg(QString::fromLocal8Bit(failure.what()));
        return false;
    }
}

Vertex reliefVertex(const ReliefPoint &point, const ReliefReconstructParams &params)
{
    // Uses the same two helpers as the full run, so a single point converts exactly as it does
    // there.
    return reliefVertexAt(reliefPosition(point, params));
}

void reliefReconstructTask(const ReliefReconstructParams &params, const ReliefReport &report)
{
    const LargeBlocksOfRun largeBlocks;
    std::vector<QVector3D> positions;
    {
        // The inner scope frees the raster points before slicing, leaving only the positions in
        // memory.
        std::vector<ReliefPoint> points;
        QString error;
        if (!reliefPointsFromImages(params, points, error)) {
            qWarning().noquote() << "Relief reconstruction:" << error;
            return;
        }
        positions.reserve(points.size());
        for (const ReliefPoint &point : points)
            positions.push_back(reliefPosition(point, params));
    }

    // Sliced as bare positions; each vertex is built once, in path order.
    LayerPaths paths;
    const QVector3D normal(0.0f, 0.0f, 1.0f);
    const QVector3D firstAxis(1.0f, 0.0f, 0.0f);
    const QVector3D secondAxis(0.0f, 1.0f, 0.0f);
    // front() on an empty vector is undefined, so a run without points uses the origin.
    const QVector3D reference = positions.empty() ? QVector3D(0.0f, 0.0f, 0.0f) : positions.front();
    // Slices along z with the step that also quantised the heights, so the bins and the point
    // levels share one spacing.
    quantizedLayerPaths(positions, normal, firstAxis, secondAxis, params.depthStep, reference,
                        paths);
    report.progress(Texts::tr("路径生成进度"), 86);
    // A stopped run ends with progress 0 and sends neither contours nor vertices.
    if (algoStopRequested.load()) {
        report.progress(Texts::tr("任务已取消"), 0);
        return;
    }
    report.reliefData(projectPathsToPlane(positions, paths, firstAxis, secondAxis), 0.0f,
                      paths.spaces);
    // The layers are joined into one list in path order; their boundaries are found only in the
    // contours sent before.
    QList<Vertex> vertices;
    vertices.reserve(qsizetype(positions.size()));
    for (const std::vector<int> &path : paths.layers)
        for (const int index : path)
            vertices.append(reliefVertexAt(positions[size_t(index)]));
    report.processedContours(QList<QList<Vertex>>{std::move(vertices)});
    report.progress(Texts::tr("生成完毕"), 100);
}
