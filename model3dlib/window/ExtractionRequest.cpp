/*
 * Gathers what one extraction run needs into a single extractionParams value. Both public
 * overloads reduce their request to the settings the two kinds share and pass them to one helper,
 * which reads the geometry from the loader and the slicing frame from the camera at the moment of
 * the call. Nothing is kept here between calls.
 */
#include "window/ExtractionRequest.h"

#include "camera/ViewCamera.h"
#include "loader/IModelFileLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The settings both kinds of request copy.
struct Copied
{
    // The order of the fields is part of the contract: copiedFrom fills them by position, so two
    // floats swapped here would trade values without a compiler error.
    float uniformScaleFactor;
    float mergeCoefficient;
    float untexturedDensity;
    qint32 untexturedThickenLayers;
    float texturedDensity;
    float texturedSparsity;
    float densityThreshold;
};

// One template serves both request types because they name these seven members alike.
template<typename Request>
Copied copiedFrom(const Request &request)
{
    return {request.uniformScaleFactor, request.mergeCoefficient, request.untexturedDensity,
            request.untexturedThickenLayers, request.texturedDensity, request.texturedSparsity,
            request.densityThreshold};
}

extractionParams build(IModelFileLoader &loader, const ViewCamera &camera, const Copied &copied)
{
    extractionParams params;
    params.isMesh = loader.isMesh();
    params.hasTexture = loader.hasTexture();
    params.triangles = loader.triangles();
    params.edges = loader.edges();
    params.meshVertices.clear();
    for (const QList<Vertex> &mesh : loader.meshVertices()) {
        // Each mesh becomes a layer of its own, in the loader's order.
        Layer layer;
        layer.vertices = mesh;
        params.meshVertices.append(layer);
    }

    // The eye position taken as a direction from the origin is the slicing
    // normal; the plane's axes follow the camera's up vector.
    const QVector3D eye = camera.position().normalized();
    const QVector3D up = camera.upVector();
    // Eye (0, 0, 5) with up (0, 1, 0) gives normal (0, 0, 1), axisU (1, 0, 0) and axisV (0, 1, 0).
    // An eye at the origin or in line with up leaves null axes, since normalized() returns a null
    // vector for one.
    params.axisU = QVector3D::crossProduct(up, eye).normalized();
    params.axisV = QVector3D::crossProduct(eye, params.axisU).normalized();
    params.planeNormal = eye;

    params.uniformScaleFactor = copied.uniformScaleFactor;
    params.mergeCoefficient = copied.mergeCoefficient;
    params.untexturedDensity = copied.untexturedDensity;
    params.untexturedThickenLayers = copied.untexturedThickenLayers;
    params.texturedDensity = copied.texturedDensity;
    params.texturedSparsity = copied.texturedSparsity;
    params.densityThreshold = ExtractionRequest::densityThreshold(copied.densityThreshold);
    return params;
}
} // namespace

extractionParams ExtractionRequest::build(IModelFileLoader &loader, const ViewCamera &camera,
                                          const engraveParams &request)
{
    // The leading :: names the shared helper above, not one of the two overloads here.
    return ::build(loader, camera, copiedFrom(request));
}

extractionParams ExtractionRequest::build(IModelFileLoader &loader, const ViewCamera &camera,
                                          const SlicingSetting &request)
{
    return ::build(loader, camera, copiedFrom(request));
}

qint16 ExtractionRequest::densityThreshold(float value)
{
    // A float beyond the integer's range has no defined conversion.
    if (std::isnan(value))
        return 0;
    const float low = float(std::numeric_limits<qint16>::min());
    const float high = float(std::numeric_limits<qint16>::max());
    // For example 12.9 gives 12, -3.7 gives -3 and 40000 gives 32767.
    return qint16(std::trunc(std::clamp(value, low, high)));
}
