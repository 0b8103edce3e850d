// A model file as the 3D window meets it: the first byte picks the file
// name's extension (STL, OBJ, glTF or GLB, the formats the window opens),
// the rest is the file, read by ModelFileLoader.
#include "loader/ModelFileLoader.h"

#include "FuzzSupport.h"

#include <QFile>

#include <cmath>
#include <cstddef>
#include <cstdint>

// assimp's STL reader leaks a mesh and a node on some cut-off ASCII files
// (its own ReadFile alone does); only leaks made inside assimp are let pass.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libassimp.so\n";
}

namespace {
bool finite(const QVector3D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size < 1)
        return 0;
    static const char *const extensions[] = {"stl", "obj", "gltf", "glb"};
    const QString path = fuzzWorkFolder() + QStringLiteral("/model.") + QLatin1String(extensions[data[0] % 4]);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }

    ModelFileLoader loader;
    if (!loader.loadModel(path)) {
        FUZZ_CHECK(!loader.isLoaded() && !loader.hasTexture());
        // The importer's own failure, or a model read whole that has no size
        // to work with.
        FUZZ_CHECK(loader.lastError().startsWith(QStringLiteral("Assimp加载失败: "))
                   || loader.lastError() == QStringLiteral("模型没有尺寸：所有顶点都在同一点上")
                   || loader.lastError() == QStringLiteral("模型的坐标超出了可以计算的范围"));
        FUZZ_CHECK(loader.meshVertices().isEmpty() && loader.meshIndices().isEmpty());
        FUZZ_CHECK(loader.triangles().isEmpty() && loader.materials().isEmpty() && loader.nodes().isEmpty());
        return 0;
    }
    FUZZ_CHECK(loader.meshVertices().size() == loader.meshIndices().size());
    qsizetype vertexCount = 0;
    for (const QList<Vertex> &vertices : loader.meshVertices()) {
        for (const Vertex &vertex : vertices) {
            FUZZ_CHECK(finite(vertex.position));
            for (int k = 0; k < 4; ++k)
                FUZZ_CHECK(vertex.boneIds[k] >= -1 && vertex.boneIds[k] < loader.boneCount());
        }
        vertexCount += vertices.size();
    }
    // A model without a point, or without a size, is refused on loading.
    FUZZ_CHECK(vertexCount > 0);
    const QVector3D extent = loader.boundingBoxMax() - loader.boundingBoxMin();
    FUZZ_CHECK(finite(extent) && (extent.x() > 0 || extent.y() > 0 || extent.z() > 0));
    qsizetype indexCount = 0;
    for (const QList<uint> &indices : loader.meshIndices()) {
        for (uint index : indices)
            FUZZ_CHECK(index < uint(vertexCount));
        indexCount += indices.size();
    }
    if (loader.isMesh())
        FUZZ_CHECK(loader.triangles().size() * 3 == indexCount);
    for (const Triangle &triangle : loader.triangles())
        FUZZ_CHECK(finite(triangle.vertex1) && finite(triangle.vertex2) && finite(triangle.vertex3));
    for (const BoneNode &node : loader.nodes())
        FUZZ_CHECK(node.parentIndex >= -1 && node.parentIndex < loader.nodes().size());
    return 0;
}
