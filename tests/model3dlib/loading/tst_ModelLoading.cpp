/*
 * Loads models through ModelFileLoader and checks what it exposes afterwards: triangles, vertices
 * and indices per mesh, the box, materials, bones, lights and animations. Input comes from fixture
 * files, from text or bytes written on the spot, and from Assimp scenes that are built in memory,
 * exported and read back through loadScene. Refused files are mostly loaded after a good one, or
 * checked for empty lists, so that leftovers show. The files made here go to one temporary folder
 * shared by the slots, and each must be closed before it is loaded.
 */
#include "loader/ModelFileLoader.h"

#include "SceneWriter.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>
#include "TestWait.h"

#include "BrokenFiles.h"
#include "TestRegistry.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace {
QString fixture(const QString &name)
{
    // The macro is joined to the slash at compile time, so it has to expand to a string literal.
    return QStringLiteral(MODEL_DATA_DIR "/") + name;
}

bool allListsEmpty(ModelFileLoader &loader)
{
    // The measure of a load that left nothing behind. A list added to the loader has to be added
    // here too, or the failure tests will not notice when it keeps old data.
    return loader.triangles().isEmpty() && loader.edges().isEmpty() && loader.meshVertices().isEmpty()
        && loader.meshIndices().isEmpty() && loader.materials().isEmpty() && loader.lights().isEmpty()
        && loader.nodes().isEmpty() && loader.animations().isEmpty() && loader.nodeChannels().isEmpty()
        && loader.boneCount() == 0;
}

// A glTF 2 file of the given nodes, the scene rooted at node 0, node 0's
// mesh (or each leaf's) one triangle.
QByteArray gltf(const QJsonArray &nodes)
{
    // Three corners of three 4-byte floats make the 36 bytes that the buffer and its view declare
    // below; the three numbers have to change together.
    const float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const QByteArray data(reinterpret_cast<const char *>(corners), sizeof corners);
    // The primitive names neither indices nor a mode, and glTF then reads its vertices in order as
    // triangles, so one use of the mesh adds exactly one triangle. That is what lets the tests
    // count placed meshes by counting triangles.
    const QJsonObject document{
        {"asset", QJsonObject{{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", QJsonArray{QJsonObject{{"nodes", QJsonArray{0}}}}},
        {"nodes", nodes},
        {"meshes", QJsonArray{QJsonObject{
                       {"primitives", QJsonArray{QJsonObject{{"attributes", QJsonObject{{"POSITION", 0}}}}}}}}},
        {"accessors", QJsonArray{QJsonObject{{"bufferView", 0},
                                             {"componentType", 5126},
                                             {"count", 3},
                                             {"type", "VEC3"},
                                             {"min", QJsonArray{0, 0, 0}},
                                             {"max", QJsonArray{1, 1, 0}}}}},
        {"bufferViews", QJsonArray{QJsonObject{{"buffer", 0}, {"byteLength", 36}}}},
        {"buffers", QJsonArray{QJsonObject{
                        {"byteLength", 36},
                        {"uri", QString::fromLatin1("data:application/octet-stream;base64," + data.toBase64())}}}}};
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

// The same file as a binary glTF 2 (GLB): the JSON chunk, then the buffer
// as the binary chunk.
QByteArray glb(const QByteArray &text)
{
    QJsonObject document = QJsonDocument::fromJson(text).object();
    QJsonArray buffers = document.value(QLatin1String("buffers")).toArray();
    QJsonObject buffer = buffers.at(0).toObject();
    // take() removes the data URI while reading it, and the part after the comma is the base64
    // text. The removal matters: in a GLB the first buffer refers to the binary chunk by having no
    // uri.
    const QByteArray data =
        QByteArray::fromBase64(buffer.take(QLatin1String("uri")).toString().section(QLatin1Char(','), 1).toLatin1());
    // Qt's JSON values are copies, so the changed buffer has to be put back into the array and the
    // array into the document.
    buffers[0] = buffer;
    document.insert(QLatin1String("buffers"), buffers);
    QByteArray json = QJsonDocument(document).toJson(QJsonDocument::Compact);
    // GLB chunks end on a multiple of four bytes, and JSON is padded with spaces, which a parser
    // ignores. The binary chunk's 36 bytes need no padding.
    while (json.size() % 4)
        json.append(' ');
    QByteArray out("glTF");
    // Appends a number low byte first, as GLB wants it, whatever the byte order of the machine.
    const auto word = [&out](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        out.append(bytes, 4);
    };
    word(2);
    // The length covers the whole file: the 12-byte header, then an 8-byte chunk header ahead of
    // each of the two chunks. It is computed after the padding so that the added spaces are
    // counted.
    word(quint32(12 + 8 + json.size() + 8 + data.size()));
    word(quint32(json.size()));
    word(0x4E4F534Au);
    out += json;
    word(quint32(data.size()));
    word(0x004E4942u);
    return out + data;
}

bool fuzzyEqual(const QVector4D &a, const QVector4D &b, float tolerance = 1e-4f)
{
    // The tolerance covers float rounding only: one step of an 8-bit channel is 1/255, about
    // 0.004, and would already fail.
    return (a - b).length() <= tolerance;
}
} // namespace

class TestModelLoading : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes a test-made scene and loads it; fails the test when either fails.
    bool loadScene(ModelFileLoader &loader, const aiScene &scene, const char *name)
    {
        // The name becomes the file name, so a second scene of the same name overwrites the first;
        // callers use a name of their own.
        const QString path = m_dir.filePath(QString::fromLatin1(name) + QStringLiteral(".assbin"));
        // Reports by return value because QVERIFY in a helper would leave just the helper. Callers
        // have to wrap the call in QVERIFY, and the warning tells which of the two steps went
        // wrong.
        if (!SceneWriter::write(scene, path)) {
            qWarning() << "could not write" << path;
            return false;
        }
        if (!loader.loadModel(path)) {
            qWarning() << loader.lastError();
            return false;
        }
        return true;
    }

private slots:
    void failedLoadsLeaveNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("truncated binary STL") << fixture("truncated.stl");
        QTest::newRow("ASCII STL without a triangle") << fixture("empty_solid.stl");
        QTest::newRow("text named .obj") << fixture("not_a_model.obj");
        QTest::newRow("missing file") << fixture("no_such_model.stl");
    }

    void failedLoadsLeaveNothing()
    {
        QFETCH(QString, path);
        ModelFileLoader loader;
        // A good model first: the failed load must not leave it behind.
        QVERIFY2(loader.loadModel(fixture("cube.obj")), qPrintable(loader.lastError()));
        QVERIFY(loader.hasTexture());

        QVERIFY(!loader.loadModel(path));
        QVERIFY(!loader.isLoaded());
        QVERIFY(!loader.hasTexture());
        // The prefix marks a failure while reading the file. Models that are read whole but have
        // no usable size get their reason without it, as modelsWithoutASizeAreRefused checks.
        QVERIFY2(loader.lastError().startsWith(QStringLiteral("Assimp加载失败: ")), qPrintable(loader.lastError()));
        QVERIFY(allListsEmpty(loader));
        // The box is back in its empty state, with the maximum at the lowest float, so that the
        // first point of the next model replaces it whatever its sign.
        QCOMPARE(loader.boundingBoxMax().x(), -std::numeric_limits<float>::max());
    }

    // A model read whole that has no size to work with is refused with its
    // own reason, and leaves nothing either.
    void modelsWithoutASizeAreRefused_data()
    {
        QTest::addColumn<QByteArray>("stl");
        QTest::addColumn<QString>("reason");
        QTest::newRow("three corners on one point")
            << BrokenFiles::stl({"1 1 1", "1 1 1", "1 1 1"}) << QStringLiteral("模型没有尺寸：所有顶点都在同一点上");
        // More than one triangle, so counting triangles does not find the problem; the extent of
        // the vertices does. The point is away from the origin, so a zero position is not the clue
        // either.
        QTest::newRow("two triangles on one point")
            << BrokenFiles::stl({"-2 5 0", "-2 5 0", "-2 5 0", "-2 5 0", "-2 5 0", "-2 5 0"})
            << QStringLiteral("模型没有尺寸：所有顶点都在同一点上");
        // Each coordinate fits a float, whose limit is about 3.4e38, but the side between them is
        // 6e38 and overflows to infinity.
        QTest::newRow("a side past what a float holds")
            << BrokenFiles::stl({"-3e38 0 0", "3e38 0 0", "0 1 0"}) << QStringLiteral("模型的坐标超出了可以计算的范围");
    }
    void modelsWithoutASizeAreRefused()
    {
        QFETCH(QByteArray, stl);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(QStringLiteral("sizeless.stl"));
        {
            // The inner scope closes the file, which flushes it, before the loader opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(stl);
        }
        ModelFileLoader loader;
        // A good model goes first, so the empty lists at the end prove that the refusal cleared
        // them and not merely that nothing was ever stored.
        QVERIFY2(loader.loadModel(fixture("cube.obj")), qPrintable(loader.lastError()));
        QVERIFY(!loader.loadModel(path));
        QVERIFY(!loader.isLoaded());
        QCOMPARE(loader.lastError(), reason);
        QVERIFY(allListsEmpty(loader));
    }

    void cubeFilesAgree_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("ASCII STL") << fixture("cube_ascii.stl");
        QTest::newRow("OBJ with MTL") << fixture("cube.obj");
    }

    void cubeFilesAgree()
    {
        QFETCH(QString, path);
        ModelFileLoader reference;
        // The binary STL serves as the yardstick; each row loads the same cube from another format
        // into a second loader.
        QVERIFY2(reference.loadModel(fixture("cube_binary.stl")), qPrintable(reference.lastError()));
        ModelFileLoader loader;
        QVERIFY2(loader.loadModel(path), qPrintable(loader.lastError()));

        QCOMPARE(loader.triangles().size(), 12);
        // List equality compares element by element, so the formats must agree on the order of the
        // triangles as well as on their values.
        QCOMPARE(loader.triangles(), reference.triangles());
        QCOMPARE(loader.boundingBoxMin(), QVector3D(-1, -1, -1));
        QCOMPARE(loader.boundingBoxMax(), QVector3D(1, 1, 1));
        QCOMPARE(reference.boundingBoxMax(), loader.boundingBoxMax());
        QCOMPARE(loader.meshVertices().size(), 1);
        // Four corners a side: the sides do not share normals.
        QCOMPARE(loader.meshVertices().first().size(), 24);
        QCOMPARE(loader.meshVertices().first().size(), reference.meshVertices().first().size());
        QVERIFY(loader.isMesh());
        // Twelve triangles of three indices each. Corners are shared within a side, so there are
        // 36 indices but 24 vertices.
        QCOMPARE(loader.meshIndices().first().size(), 36);
        for (const Triangle &triangle : loader.triangles()) {
            // Outward unit normals: the face normal points away from the centre.
            const QVector3D centre = (triangle.vertex1 + triangle.vertex2 + triangle.vertex3) / 3.0f;
            // The cube is centred on the origin, so the vector to a triangle's centre already
            // points outwards and a positive product means the normal does too. On a cube placed
            // elsewhere this check would mean nothing.
            QVERIFY(QVector3D::dotProduct(triangle.normal, centre) > 0.0f);
            QVERIFY(std::fabs(triangle.normal.length() - 1.0f) < 1e-5f);
        }
    }

    void vertexColoursFollowTextures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVector4D>("colour");
        QTest::addColumn<bool>("hasTexture");
        // The OBJ reader adds its default material: two materials count as textured.
        QTest::newRow("OBJ with red PNG") << fixture("cube.obj") << QVector4D(1, 0, 0, 1) << true;
        QTest::newRow("STL, untextured") << fixture("cube_binary.stl") << QVector4D(1, 1, 1, 1) << false;
        QTest::newRow("glTF, embedded green") << fixture("square_embedded.gltf") << QVector4D(0, 1, 0, 1) << true;
        QTest::newRow("GLB, embedded green") << fixture("square.glb") << QVector4D(0, 1, 0, 1) << true;
    }

    void vertexColoursFollowTextures()
    {
        QFETCH(QString, path);
        QFETCH(QVector4D, colour);
        QFETCH(bool, hasTexture);
        ModelFileLoader loader;
        // Before any load there is no texture, so a true value further down must come from this
        // file.
        QVERIFY(!loader.hasTexture());
        QVERIFY2(loader.loadModel(path), qPrintable(loader.lastError()));
        QCOMPARE(loader.hasTexture(), hasTexture);
        // The colour is stored on the vertices themselves: the texture's colour where there is
        // one, otherwise white.
        for (const Vertex &vertex : loader.meshVertices().first())
            QVERIFY2(fuzzyEqual(vertex.color, colour), qPrintable(QStringLiteral("%1 %2 %3 %4")
                .arg(vertex.color.x()).arg(vertex.color.y()).arg(vertex.color.z()).arg(vertex.color.w())));
        for (const Triangle &triangle : loader.triangles())
            QVERIFY(fuzzyEqual(triangle.color1, colour) && fuzzyEqual(triangle.color3, colour));
    }

    void embeddedTextureKeepsItsBytes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("glTF") << fixture("square_embedded.gltf");
        QTest::newRow("GLB") << fixture("square.glb");
    }

    void embeddedTextureKeepsItsBytes()
    {
        QFETCH(QString, path);
        ModelFileLoader loader;
        QVERIFY2(loader.loadModel(path), qPrintable(loader.lastError()));
        const Material *textured = nullptr;
        for (const Material &material : loader.materials()) {
            // The loop looks for image bytes and not for a position in the list, since a reader
            // may add materials of its own.
            if (!material.diffuseTextureData.isEmpty())
                textured = &material;
        }
        QVERIFY(textured);
        // An embedded image has no file, so its path is a made-up name starting with a star and
        // the image travels in diffuseTextureData.
        QCOMPARE(textured->diffuseTexturePath, QStringLiteral("*embedded_0"));
        // The bytes are still an encoded image, not bare pixels: fromData has to decode them
        // before the green can be read.
        QCOMPARE(QImage::fromData(textured->diffuseTextureData).pixelColor(0, 0), QColor(0, 255, 0));
        QCOMPARE(loader.triangles().size(), 2);
    }

    void singleMaterialNeedsPathAndBytes_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::newRow("file texture only") << false;
        QTest::newRow("embedded texture") << true;
    }

    void singleMaterialNeedsPathAndBytes()
    {
        QFETCH(bool, embedded);
        aiNode *root = SceneWriter::node("root", {0});
        const auto scene = SceneWriter::scene({SceneWriter::triangleMesh(SceneWriter::triangleAt(0.0f))}, root);
        // A star and a number is Assimp's way of naming a texture inside the scene, here number 0;
        // the other name points to a file, which is not created.
        const aiString name(embedded ? "*0" : "wood.png");
        scene->mMaterials[0]->AddProperty(&name, AI_MATKEY_TEXTURE(aiTextureType_DIFFUSE, 0));
        if (embedded) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // Encodes a real PNG in memory. Its pixel values play no part, because the test asks
            // only whether a texture is present.
            QImage(2, 2, QImage::Format_RGB32).save(&buffer, "PNG");
            auto *texture = new aiTexture;
            // With mHeight left at 0, Assimp takes pcData as a compressed image file and mWidth as
            // its length in bytes, not as a width in pixels.
            texture->mWidth = unsigned(png.size());
            texture->pcData = reinterpret_cast<aiTexel *>(new char[png.size()]);
            memcpy(texture->pcData, png.constData(), png.size());
            strcpy(texture->achFormatHint, "png");
            scene->mNumTextures = 1;
            scene->mTextures = new aiTexture *[1] {texture};
        }
        ModelFileLoader loader;
        QVERIFY(loadScene(loader, *scene, "one_material"));
        QCOMPARE(loader.materials().size(), 1);
        // With one material, a path alone does not make the model textured; the image bytes must
        // be there too. That is why the row with wood.png expects false.
        QCOMPARE(loader.hasTexture(), embedded);
    }

    void missingTextureGivesWhite()
    {
        QFile obj(m_dir.filePath("missing_texture.obj"));
        QVERIFY(obj.open(QIODevice::WriteOnly));
        obj.write("mtllib missing_texture.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\n"
                  "usemtl gone\nf 1/1 2/2 3/3\n");
        // Closing flushes the text to disk; the loader opens the file by name and would otherwise
        // find it short.
        obj.close();
        QFile mtl(m_dir.filePath("missing_texture.mtl"));
        QVERIFY(mtl.open(QIODevice::WriteOnly));
        // Kd is clearly not white, so a loader that fell back to the material colour instead of
        // white would fail below.
        mtl.write("newmtl gone\nKd 0.1 0.2 0.3\nmap_Kd nowhere.png\nmap_Ks nowhere_either.png\n");
        mtl.close();

        ModelFileLoader loader;
        QVERIFY2(loader.loadModel(obj.fileName()), qPrintable(loader.lastError()));
        QVERIFY(!loader.meshVertices().isEmpty());
        for (const Vertex &vertex : loader.meshVertices().first())
            QCOMPARE(vertex.color, QVector4D(1, 1, 1, 1));
        // The path stays for the view to try; it resolves in the model's folder.
        const Material &material = loader.materials().last();
        // The material from the file is taken as the last one because the OBJ reader puts in a
        // default of its own.
        QCOMPARE(material.diffuseTexturePath, QStringLiteral("nowhere.png"));
        QCOMPARE(loader.resolveTexturePath(material.diffuseTexturePath), m_dir.filePath("nowhere.png"));
    }

    void resolveTexturePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Made absolute because the loader's answer is compared as plain text.
        const QString folder = QDir(QStringLiteral(MODEL_DATA_DIR)).absolutePath();
        QTest::newRow("relative") << "textures/wood.png" << folder + "/textures/wood.png";
        QTest::newRow("absolute") << "/srv/shared/wood.png" << "/srv/shared/wood.png";
        // An empty name has to stay empty. Joined to the folder it would become the folder's own
        // path and look like a texture.
        QTest::newRow("empty") << "" << "";
    }

    void resolveTexturePath()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        ModelFileLoader loader;
        // The folder of the last load counts, also when that load failed.
        QVERIFY(!loader.loadModel(fixture("truncated.stl")));
        QCOMPARE(loader.resolveTexturePath(name), expected);
    }

    void hostileFaces()
    {
        ModelFileLoader loader;
        QVERIFY2(loader.loadModel(fixture("two_index_face.obj")), qPrintable(loader.lastError()));
        QVERIFY(loader.isMesh());
        // Indices are read in threes, so a two-index face left in the list would shift each
        // triangle after it by two places.
        QCOMPARE(loader.triangles().size(), 2);
        // The index list holds whole triangles only, matching the triangle list.
        QCOMPARE(loader.meshIndices().first().size(), 6);
    }

    void strayBoneWeightIsIgnored()
    {
        aiMesh *mesh = SceneWriter::triangleMesh(SceneWriter::triangleAt(0.0f));
        mesh->mNumBones = 1;
        // The mesh has three vertices, so the second weight points far outside it. It stands
        // between two valid ones to show that reading goes on after the bad entry: vertex 2 is
        // still bound below.
        mesh->mBones = new aiBone *[1] {SceneWriter::bone("arm", {{0, 0.5f}, {2000000000u, 1.0f}, {2, 0.25f}})};
        aiNode *root = SceneWriter::node("root");
        // The node carries the bone's name, which is how Assimp ties a bone to its place in the
        // tree.
        SceneWriter::addChildren(root, {SceneWriter::node("arm", {0})});
        const auto scene = SceneWriter::scene({mesh}, root);

        ModelFileLoader loader;
        QVERIFY(loadScene(loader, *scene, "stray_weight"));
        const QList<Vertex> &vertices = loader.meshVertices().first();
        QCOMPARE(vertices.size(), 3);
        QCOMPARE(loader.boneCount(), 1);
        QCOMPARE(vertices[0].boneIds[0], 0);
        // The stored weights are scaled to a sum of one: a lone 0.5 becomes 0.5 / 0.5 = 1.
        QCOMPARE(vertices[0].boneWeights[0], 1.0f);
        // -1 marks a free slot; no bone names vertex 1.
        QCOMPARE(vertices[1].boneIds[0], -1);
        QCOMPARE(vertices[2].boneIds[0], 0);
    }

    void scenesThatDoNotFitTheirDataFail_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("face beyond the vertices") << 0 << "mesh 0: face 0 names vertex";
        QTest::newRow("node tree too deep") << 1 << "node tree deeper than 256 levels";
        QTest::newRow("vertex not finite") << 2 << "vertex 1 is not a finite point";
    }

    void scenesThatDoNotFitTheirDataFail()
    {
        QFETCH(int, fault);
        QFETCH(QString, reason);
        aiMesh *mesh = SceneWriter::triangleMesh(SceneWriter::triangleAt(0.0f));
        aiNode *root = SceneWriter::node("root", {0});
        if (fault == 0)
            mesh->mFaces[0].mIndices[2] = 40000u; // the file keeps 16-bit indices here
        // Hangs 300 nodes below the root in a single chain, past the limit of 256. The limit
        // matters wherever the tree is walked by recursion, since each level costs stack.
        if (fault == 1) {
            aiNode *parent = root;
            for (int level = 0; level < 300; ++level) {
                aiNode *child = SceneWriter::node("level");
                SceneWriter::addChildren(parent, {child});
                parent = child;
            }
        }
        if (fault == 2)
            mesh->mVertices[1].y = std::numeric_limits<float>::infinity();
        const auto scene = SceneWriter::scene({mesh}, root);
        const QString path = m_dir.filePath(QStringLiteral("fault%1.assbin").arg(fault));
        // The export itself must succeed, so that the refusal below is the loader's doing and not
        // the result of a file that was never written.
        QVERIFY(SceneWriter::write(*scene, path));

        ModelFileLoader loader;
        QVERIFY(!loader.loadModel(path));
        QVERIFY2(loader.lastError().startsWith(QStringLiteral("Assimp加载失败: ")), qPrintable(loader.lastError()));
        // The reason is matched as a part of the message, because the text around it may carry
        // more detail, such as the vertex number after "names vertex".
        QVERIFY2(loader.lastError().contains(reason), qPrintable(loader.lastError()));
        QVERIFY(allListsEmpty(loader));
    }

    // glTF names children by number and the importer copies a node for every
    // parent naming it: nodes sharing their children unfold exponentially.
    void gltfNodeGraphsAreTreesOrRefused_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        // Builds the node list from a function that gives each node's children. A node without
        // children gets mesh 0 instead, so the number of triangles loaded equals the number of
        // leaves reached from node 0.
        const auto children = [](int count, const std::function<QList<int>(int)> &of) {
            QJsonArray nodes;
            for (int n = 0; n < count; ++n) {
                QJsonObject node;
                QJsonArray list;
                for (int child : of(n))
                    list.append(child);
                if (!list.isEmpty())
                    node.insert(QStringLiteral("children"), list);
                else
                    node.insert(QStringLiteral("mesh"), 0);
                nodes.append(node);
            }
            return nodes;
        };
        // Each node names the next two: 2^40 copies once unfolded.
        const QJsonArray shared = children(42, [](int n) {
            QList<int> next;
            for (int c : {n + 1, n + 2})
                if (c < 42)
                    next << c;
            return next;
        });
        // 0 leads to 1, 1 to 2 and 2 back to 0. Each node has exactly one parent, so counting
        // parents does not find the ring; it takes a check of its own.
        const QJsonArray ring = children(3, [](int n) { return QList<int>{(n + 1) % 3}; });
        // Nodes 0 to 300 in one line: each has a single parent and there is no ring, so depth is
        // the one thing wrong with it.
        const QJsonArray chain = children(301, [](int n) { return n < 300 ? QList<int>{n + 1} : QList<int>{}; });
        // Node 0 has the leaves 1 and 2. Node 3 belongs to no parent and lies outside the scene,
        // so two triangles are expected, not three.
        const QJsonArray tree = children(4, [](int n) { return n == 0 ? QList<int>{1, 2} : QList<int>{}; });
        QTest::newRow("children shared") << "gltf" << gltf(shared) << "glTF node 2 is the child of more than one node";
        QTest::newRow("children shared, binary") << "glb" << glb(gltf(shared)) << "is the child of more than one node";
        // The suffix says nothing about glTF here, so the check has to go by the content of the
        // file.
        QTest::newRow("children shared, named .dat") << "dat" << gltf(shared) << "is the child of more than one node";
        QTest::newRow("a ring") << "gltf" << gltf(ring) << "glTF nodes are their own ancestors";
        QTest::newRow("own child") << "gltf" << gltf(children(1, [](int) { return QList<int>{0}; }))
                                   << "glTF nodes are their own ancestors";
        QTest::newRow("300 levels") << "gltf" << gltf(chain) << "node tree deeper than 256 levels";
        QTest::newRow("not JSON") << "gltf" << QByteArray("{\"asset\": ") << "glTF JSON unreadable at byte";
        // The cut at 40 bytes leaves the 12-byte header whole, and its length field still states
        // the size of the full file.
        QTest::newRow("binary header longer than the file") << "glb" << glb(gltf(tree)).left(40)
                                                             << "binary glTF header does not match the file";
        // An empty reason marks the rows that must load. They guard against a check so strict that
        // it turns away ordinary trees.
        QTest::newRow("a tree") << "gltf" << gltf(tree) << QString();
        QTest::newRow("a tree, binary") << "glb" << glb(gltf(tree)) << QString();
    }
    void gltfNodeGraphsAreTreesOrRefused()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(QStringLiteral("graph.") + suffix);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file);
        out.close();

        ModelFileLoader loader;
        QElapsedTimer clock;
        clock.start();
        const bool loaded = loader.loadModel(path);
        // Refused before the importer unfolds anything.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // A good row ends here after its triangle count; the checks below are for refusals and
        // would fail on it.
        if (reason.isEmpty()) {
            QVERIFY2(loaded, qPrintable(loader.lastError()));
            QCOMPARE(loader.triangles().size(), 2);
            return;
        }
        QVERIFY(!loaded);
        QVERIFY2(loader.lastError().startsWith(QStringLiteral("Assimp加载失败: ")), qPrintable(loader.lastError()));
        QVERIFY2(loader.lastError().contains(reason), qPrintable(loader.lastError()));
        QVERIFY(allListsEmpty(loader));
    }

    void boxFollowsNodeTransform()
    {
        aiNode *root = SceneWriter::node("root");
        aiNode *moved = SceneWriter::node("moved", {0});
        // Assimp matrices are given row by row with the translation in the last column, so the -10
        // moves the mesh along x.
        moved->mTransformation = aiMatrix4x4(1, 0, 0, -10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
        SceneWriter::addChildren(root, {moved});
        const auto scene = SceneWriter::scene({SceneWriter::triangleMesh(SceneWriter::triangleAt(2.0f, -3.0f))}, root);

        ModelFileLoader loader;
        QVERIFY(loadScene(loader, *scene, "negative_x"));
        // Mesh space 2..3 on x, placed 10 to the left.
        QCOMPARE(loader.boundingBoxMin(), QVector3D(-8.0f, -3.0f, 0.0f));
        // The largest x and y are both negative, so a box that started from the origin instead of
        // from an empty state would give 0 here.
        QCOMPARE(loader.boundingBoxMax(), QVector3D(-7.0f, -2.0f, 0.5f));
        // Vertices themselves stay in mesh space.
        QCOMPARE(loader.meshVertices().first().first().position.x(), 2.0f);
    }

    void pointsOnly()
    {
        ModelFileLoader loader;
        QVERIFY2(loader.loadModel(fixture("points.obj")), qPrintable(loader.lastError()));
        QVERIFY(!loader.isMesh());
        QVERIFY(loader.triangles().isEmpty());
        QCOMPARE(loader.meshVertices().size(), 1);
        QCOMPARE(loader.meshIndices().size(), 1);
        // Each point is an index of its own, with no grouping in threes as for triangles.
        QCOMPARE(loader.meshIndices().first(), QList<uint>({0, 1, 2}));
        // The points get a fixed normal along +z, and the next check shows that they are not tied
        // to a pseudo-bone as unskinned triangle meshes are.
        QCOMPARE(loader.meshVertices().first().at(1).normal, QVector3D(0, 0, 1));
        QCOMPARE(loader.meshVertices().first().at(1).hasBone, 0.0f);
        QCOMPARE(loader.boundingBoxMax(), QVector3D(1, 2, 0));
    }

    void indicesContinueAcrossMeshes_data()
    {
        QTest::addColumn<bool>("secondIsPoints");
        QTest::newRow("two triangle meshes") << false;
        QTest::newRow("then a point cloud") << true;
    }

    void indicesContinueAcrossMeshes()
    {
        QFETCH(bool, secondIsPoints);
        aiMesh *first = SceneWriter::triangleMesh(SceneWriter::triangleAt(0.0f));
        // The point cloud has two vertices, not three, so its index list also differs in length
        // from that of a triangle.
        aiMesh *second = secondIsPoints ? SceneWriter::pointMesh({{5, 5, 5}, {6, 5, 5}})
                                        : SceneWriter::triangleMesh(SceneWriter::triangleAt(5.0f));
        aiNode *root = SceneWriter::node("root");
        SceneWriter::addChildren(root, {SceneWriter::node("a", {0}), SceneWriter::node("b", {1})});
        const auto scene = SceneWriter::scene({first, second}, root);

        ModelFileLoader loader;
        QVERIFY(loadScene(loader, *scene, "two_meshes"));
        QCOMPARE(loader.meshIndices().size(), 2);
        QCOMPARE(loader.meshIndices().at(0), QList<uint>({0, 1, 2}));
        // Indices count through all meshes while vertices are kept per mesh: the first mesh holds
        // 0 to 2, so the second starts at 3. Reading a vertex by such an index means subtracting
        // the vertices of the meshes before it.
        const QList<uint> expected = secondIsPoints ? QList<uint>({3, 4}) : QList<uint>({3, 4, 5});
        QCOMPARE(loader.meshIndices().at(1), expected);
        // One point cloud is enough to make isMesh false, although the triangle of the first mesh
        // is still in the triangle list.
        QCOMPARE(loader.isMesh(), !secondIsPoints);
        QCOMPARE(loader.triangles().size(), 1 + (secondIsPoints ? 0 : 1));
    }

    void meshListedByTwoNodes()
    {
        aiNode *root = SceneWriter::node("root");
        SceneWriter::addChildren(root, {SceneWriter::node("left", {0}), SceneWriter::node("right", {0})});
        const auto scene = SceneWriter::scene({SceneWriter::triangleMesh(SceneWriter::triangleAt(1.0f))}, root);

        ModelFileLoader loader;
        QVERIFY(loadScene(loader, *scene, "shared_mesh"));
        // The file holds the mesh once, but each node that lists it gets its own vertices and its
        // own index range. One shared copy could not carry two different bone ids.
        QCOMPARE(loader.meshVertices().size(), 2);
        QCOMPARE(loader.meshIndices().at(1), QList<uint>({3, 4, 5}));
        QCOMPARE(loader.triangles().size(), 2);
        // Each copy is bound to the pseudo-bone of its own node.
        QCOMPARE(loader.meshVertices().at(0).first().boneIds[0], 0);
        QCOMPARE(loader.meshVertices().at(1).first().boneIds[0], 1);
        QCOMPARE(loader.boneCount(), 2);
    }

    void pseudoBonesInWalkOrder()
    {
        aiNode *root = SceneWriter::node("root");
        aiNode *a = SceneWriter::node("a", {0});
        // The child sits below "a" and before "b", so a walk level by level would give root, a, b,
        // a.child and fail the order checked below.
        SceneWriter::addChildren(a, {SceneWriter::node("a.child", {1})});
        SceneWriter::addChildren(root, {a, SceneWriter::node("b", {2})});
        const auto scene = SceneWriter::scene({SceneWriter::triangleMesh(SceneWriter::triangleAt(0.0f)),
                                               SceneWriter::triangleMesh(SceneWriter::triangleAt(3.0f)),
                                               SceneWriter::triangleMesh(SceneWriter::triangleAt(6.0f))},
                                              root);
        ModelFileLoader loader;
        QVERIFY(loadScene(loader, *scene, "three_nodes"));
        QCOMPARE(loader.boneCount(), 3);
        QStringList names;
        QList<int> ids, parents;
        for (const BoneNode &node : loader.nodes()) {
            names << node.name;
            ids << node.boneId;
            parents << node.parentIndex;
        }
        QCOMPARE(names, QStringList({"root", "a", "a.child", "b"}));
        // The root draws no mesh and gets -1; the others are numbered in the order the walk meets
        // them, parent first and then its children.
        QCOMPARE(ids, QList<int>({-1, 0, 1, 2}));
        // Parents are positions in this same node list, not bone ids: a.child has parent 1, which
        // is "a", whose bone id is 0. Each parent stands before its children.
        QCOMPARE(parents, QList<int>({-1, 0, 1, 0}));
        // Unskinned meshes without tangents get a fixed frame.
        const Vertex &vertex = loader.meshVertices().first().first();
        QCOMPARE(vertex.boneWeights[0], 1.0f);
        QCOMPARE(vertex.hasBone, 1.0f);
        QCOMPARE(vertex.tangent, QVector3D(1, 0, 0));
        QVERIFY(loader.animations().isEmpty());
        QVERIFY(loader.nodeChannels().isEmpty());
    }

    void fourHeaviestInfluences()
    {
        aiMesh *mesh = SceneWriter::triangleMesh(SceneWriter::triangleAt(0.0f));
        // The weights are out of order on purpose. Sorted, the four largest are 0.3, 0.25, 0.2 and
        // 0.1, from bones 1, 4, 3 and 2; 0.05 and 0.02 drop out.
        const float weights[6] = {0.05f, 0.3f, 0.1f, 0.2f, 0.25f, 0.02f};
        const char *names[6] = {"b0", "b1", "b2", "b3", "b4", "b5"};
        mesh->mNumBones = 6;
        mesh->mBones = new aiBone *[6];
        for (int b = 0; b < 6; ++b)
            mesh->mBones[b] = SceneWriter::bone(names[b], {{0, weights[b]}, {2, 0.5f}});
        aiNode *root = SceneWriter::node("root", {0});
        const auto scene = SceneWriter::scene({mesh}, root);

        ModelFileLoader loader;
        QVERIFY(loadScene(loader, *scene, "six_bones"));
        // One for each bone of the mesh; its node gets no pseudo-bone on top, as it would if the
        // mesh had no skin.
        QCOMPARE(loader.boneCount(), 6);
        const QList<Vertex> &vertices = loader.meshVertices().first();
        const Vertex &heavy = vertices[0];
        QCOMPARE(QList<int>(std::begin(heavy.boneIds), std::end(heavy.boneIds)), QList<int>({1, 4, 3, 2}));
        // The four weights that stay add up to 0.85 and are divided by that sum, so the first
        // becomes 0.3 / 0.85, about 0.353. Dividing by the total of all six would leave the vertex
        // short of full weight.
        const float sum = 0.3f + 0.25f + 0.2f + 0.1f;
        QVERIFY(qFuzzyCompare(heavy.boneWeights[0], 0.3f / sum));
        QVERIFY(qFuzzyCompare(heavy.boneWeights[3], 0.1f / sum));
        QVERIFY(qFuzzyCompare(heavy.boneWeights[0] + heavy.boneWeights[1] + heavy.boneWeights[2]
                                  + heavy.boneWeights[3], 1.0f));
        // No bone weighs vertex 1: unbound, but still marked as skinned.
        QCOMPARE(vertices[1].boneIds[0], -1);
        QCOMPARE(vertices[1].boneWeights[0], 0.0f);
        QCOMPARE(vertices[1].hasBone, 1.0f);
        // The fixed tangent is given to unskinned meshes; here it stays zero.
        QCOMPARE(vertices[1].tangent, QVector3D());
    }

    void lightsAndAnimations()
    {
        aiNode *root = SceneWriter::node("root", {0});
        // Lights and animation channels find their nodes by name, so these two names must match
        // the light and the channel below.
        SceneWriter::addChildren(root, {SceneWriter::node("lamp"), SceneWriter::node("hinge")});
        const auto scene = SceneWriter::scene({SceneWriter::triangleMesh(SceneWriter::triangleAt(0.0f))}, root);
        auto *spot = new aiLight;
        spot->mName = aiString("lamp");
        spot->mType = aiLightSource_SPOT;
        // Assimp keeps cone angles in radians and the loader gives degrees, so π/4 and π/3 come
        // back as 45 and 60.
        spot->mAngleInnerCone = float(M_PI / 4.0);
        spot->mAngleOuterCone = float(M_PI / 3.0);
        spot->mColorDiffuse = aiColor3D(0.5f, 0.25f, 1.0f);
        spot->mAttenuationLinear = 0.125f;
        auto *ambient = new aiLight;
        ambient->mName = aiString("ambient");
        ambient->mType = aiLightSource_AMBIENT;
        scene->mNumLights = 2;
        // The ambient light comes first, so skipping it moves the spot from place 1 in the scene
        // to place 0 in the loader's list.
        scene->mLights = new aiLight *[2] {ambient, spot};

        auto *channel = new aiNodeAnim;
        channel->mNodeName = aiString("hinge");
        channel->mNumPositionKeys = 2;
        channel->mPositionKeys = new aiVectorKey[2] {{0.0, aiVector3D(0, 0, 0)}, {2.0, aiVector3D(1, 2, 3)}};
        channel->mNumRotationKeys = 1;
        channel->mRotationKeys = new aiQuatKey[1] {{0.0, aiQuaternion(1, 0, 0, 0)}};
        channel->mNumScalingKeys = 1;
        channel->mScalingKeys = new aiVectorKey[1] {{0.0, aiVector3D(1, 1, 1)}};
        auto *animation = new aiAnimation;
        animation->mDuration = 2.0;
        animation->mTicksPerSecond = 24.0;
        animation->mNumChannels = 1;
        animation->mChannels = new aiNodeAnim *[1] {channel};
        // Lights and animations are added after the scene was made; they hang on the scene and are
        // released with it.
        scene->mNumAnimations = 1;
        scene->mAnimations = new aiAnimation *[1] {animation};

        ModelFileLoader loader;
        QVERIFY(loadScene(loader, *scene, "spot_light"));
        // The ambient light has no counterpart in the view and is skipped.
        QCOMPARE(loader.lights().size(), 1);
        const Light &light = loader.lights().first();
        QCOMPARE(light.type, 2);
        QVERIFY(qFuzzyCompare(light.cutOff, 45.0f));
        QVERIFY(qFuzzyCompare(light.outerCutOff, 60.0f));
        QCOMPARE(light.color, QVector3D(0.5f, 0.25f, 1.0f));
        QCOMPARE(light.linear, 0.125f);

        QCOMPARE(loader.animations().size(), 1);
        QCOMPARE(loader.animations().first().ticksPerSecond, 24.0f);
        const AnimationChannel &converted = loader.animations().first().channels.first();
        QCOMPARE(converted.positionKeys.last().z, 3.0f);
        // Key times stay in ticks. Turned into seconds at 24 ticks per second, this would be about
        // 0.083.
        QCOMPARE(converted.positionKeys.last().time, 2.0f);
        // root, lamp, hinge: only the hinge is animated.
        QCOMPARE(loader.nodeChannels().size(), 3);
        // The list runs parallel to the nodes, with null where the animation has no channel, so a
        // reader has to test each entry.
        QVERIFY(!loader.nodeChannels().at(0) && !loader.nodeChannels().at(1));
        // The entry points at the channel inside the animation list and is not a copy, so it is
        // valid only as long as that list is left alone.
        QCOMPARE(loader.nodeChannels().at(2), &loader.animations().first().channels.first());
    }
};

VELTRANE_TEST(TestModelLoading)
#include "tst_ModelLoading.moc"
