/*
 * Checks the calculations that turn model data into something drawable: packed vertex bytes, draw
 * order, bone matrices, vertex colours, light records, model transforms, the frame box and camera
 * fitting. Each test builds its own small input, calls a calculation directly and compares the
 * result with numbers worked out by hand, so no state passes from one test to the next. Slots
 * ending in _data supply rows that Qt Test feeds to the slot of the same name without that ending,
 * where QFETCH reads them by column name. The free functions at the top build vertices, keys and
 * materials, and read values back out of packed bytes.
 */
#include "camera/ViewCamera.h"
#include "view/ColorConversions.h"
#include "view/FrameBox.h"
#include "view/ModelTransform.h"
#include "view/ViewportFit.h"
#include "view/GpuVertexRecord.h"
#include "view/LightUpload.h"
#include "view/MeshDrawPlan.h"
#include "view/SkeletonPose.h"

#include "TestWait.h"
#include <QtEndian>

#include "TestRegistry.h"

#include <cstring>

namespace {
// Fields not set here keep the defaults of Vertex, so a test changes only what it is about.
Vertex vertexAt(const QVector3D &position, int material = 0)
{
    Vertex vertex;
    vertex.position = position;
    vertex.materialIndex = material;
    return vertex;
}

// All vertices share one position, so a mesh has no extent and its distance to the camera can be
// worked out from that single point. A count of zero gives an empty mesh.
QList<Vertex> meshOf(int count, const QVector3D &position, int material = 0)
{
    return QList<Vertex>(count, vertexAt(position, material));
}

// Numbers run from 0 to count - 1. The draw plan tests use only the length of these lists, while
// the point list test also relies on the order.
QList<uint> indicesOf(int count)
{
    QList<uint> indices;
    for (int i = 0; i < count; ++i)
        indices.append(uint(i));
    return indices;
}

Material materialWithAlpha(float alpha)
{
    Material material;
    material.alpha = alpha;
    return material;
}

// The offset is in bytes, not in floats. The four bytes are read as a little-endian integer first,
// so the result does not depend on the host's byte order, and memcpy then reinterprets the bits
// without breaking aliasing rules.
float floatAt(const QByteArray &bytes, int offset)
{
    const quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

qint32 intAt(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

VectorKey vectorKey(float x, float y, float z, float time)
{
    VectorKey key;
    key.x = x;
    key.y = y;
    key.z = z;
    key.time = time;
    return key;
}

// The scalar part goes to w. Mixing up the order would still compile, since all four components
// are floats.
QuatKey quatKey(const QQuaternion &q, float time)
{
    QuatKey key;
    key.w = q.scalar();
    key.x = q.x();
    key.y = q.y();
    key.z = q.z();
    key.time = time;
    return key;
}

// Compares element by element with an absolute tolerance of 1e-4, because products of sines and
// cosines rarely match to the last bit. The storage order does not matter as long as both matrices
// use the same one.
bool fuzzyMatrix(const QMatrix4x4 &a, const QMatrix4x4 &b)
{
    for (int k = 0; k < 16; ++k) {
        if (std::abs(a.constData()[k] - b.constData()[k]) > 1e-4f)
            return false;
    }
    return true;
}
} // namespace

class TestModelViewLogic : public QObject
{
    Q_OBJECT

private slots:
    // Pins the byte offsets of one record: 18 floats fill bytes 0 to 71, four bone ids 72 to 87,
    // four weights 88 to 103 and hasBone 104 to 107, which makes 108 bytes. Changing the order or
    // size of a field must be matched by whatever reads the buffer.
    void vertexRecordLayout()
    {
        Vertex v;
        v.position = {1, 2, 3};
        v.normal = {4, 5, 6};
        v.color = {0.1f, 0.2f, 0.3f, 0.4f};
        v.texCoords = {7, 8};
        v.tangent = {9, 10, 11};
        v.bitangent = {12, 13, 14};
        v.boneIds[0] = 3;
        v.boneIds[1] = -1;
        v.boneIds[2] = 499;
        v.boneIds[3] = 0;
        v.boneWeights[0] = 0.5f;
        v.boneWeights[3] = 0.25f;
        v.hasBone = 1.0f;
        v.materialIndex = 77;

        // A default vertex goes first so that the filled one starts at byte 108 and a wrong stride
        // shows up. Its own first bone id, at byte 72, is still the default -1.
        const QByteArray records = GpuVertexRecord::pack({Vertex(), v});
        QCOMPARE(records.size(), 2 * 108);
        const int r = 108;
        // Listed in record order: position, normal, colour, texture coordinates, tangent,
        // bitangent. Entry i is expected at byte 4 * i of the record.
        const QList<float> floats = {1, 2, 3, 4, 5, 6, 0.1f, 0.2f, 0.3f, 0.4f, 7, 8,
                                     9, 10, 11, 12, 13, 14};
        for (int i = 0; i < floats.size(); ++i)
            QCOMPARE(floatAt(records, r + 4 * i), floats[i]);
        QCOMPARE(intAt(records, r + 72), 3);
        QCOMPARE(intAt(records, r + 76), -1);
        QCOMPARE(intAt(records, r + 80), 499);
        QCOMPARE(intAt(records, r + 84), 0);
        QCOMPARE(floatAt(records, r + 88), 0.5f);
        QCOMPARE(floatAt(records, r + 100), 0.25f);
        QCOMPARE(floatAt(records, r + 104), 1.0f);
        // The material index is not part of the record: the next record starts here.
        QCOMPARE(intAt(records, 72), -1);
    }

    // The valid ids are 0 to 499. The value -1 is not among these rows because it marks an unused
    // slot: the layout test has one next to valid ids and its hasBone stays 1.
    void boneIdsOutsideTheBufferAreUnskinned_data()
    {
        QTest::addColumn<int>("boneId");
        QTest::addColumn<float>("hasBone");
        QTest::newRow("last matrix") << 499 << 1.0f;
        QTest::newRow("past the buffer") << 500 << 0.0f;
        QTest::newRow("negative") << -7 << 0.0f;
    }
    // Only slot 1 is set, so the check has to look beyond the first slot. One id out of range is
    // enough to write hasBone as 0, although the vertex itself says 1.
    void boneIdsOutsideTheBufferAreUnskinned()
    {
        QFETCH(int, boneId);
        QFETCH(float, hasBone);
        Vertex v;
        v.boneIds[1] = boneId;
        v.hasBone = 1.0f;
        QCOMPARE(floatAt(GpuVertexRecord::pack({v}), 104), hasBone);
    }

    // The index lists have different lengths, 3, 6 and 9, so a wrong offset cannot pass by chance.
    // The middle mesh has no vertices and gets no draw, yet its 6 indices still count, which puts
    // the third mesh at 3 + 6 = 9.
    void emptyMeshKeepsFollowingRanges()
    {
        const QList<QList<Vertex>> vertices = {meshOf(3, {}), {}, meshOf(3, {})};
        const QList<QList<uint>> indices = {indicesOf(3), indicesOf(6), indicesOf(9)};
        const MeshDrawPlan plan = MeshDrawPlan::build(vertices, indices, {Material()},
                                                      QMatrix4x4(), QVector3D(0, 0, 10));
        QCOMPARE(plan.opaque.size(), 2);
        QVERIFY(plan.translucent.isEmpty());
        QCOMPARE(plan.opaque[0].firstIndex, 0u);
        QCOMPARE(plan.opaque[1].mesh, 2);
        QCOMPARE(plan.opaque[1].firstIndex, 9u);
        QCOMPARE(plan.opaque[1].indexCount, 9u);
    }

    // The limit lies between 0.98 and 0.99. The material list has one entry, so the indices -1 and
    // 1 both miss it, and such a mesh is drawn as opaque even though the only material has alpha
    // 0.5.
    void alphaChoosesThePass_data()
    {
        QTest::addColumn<float>("alpha");
        QTest::addColumn<int>("material");
        QTest::addColumn<bool>("translucent");
        QTest::newRow("0.99 opaque") << 0.99f << 0 << false;
        QTest::newRow("0.98 translucent") << 0.98f << 0 << true;
        QTest::newRow("no material") << 0.5f << -1 << false;
        QTest::newRow("material past the list") << 0.5f << 1 << false;
    }
    void alphaChoosesThePass()
    {
        QFETCH(float, alpha);
        QFETCH(int, material);
        QFETCH(bool, translucent);
        const MeshDrawPlan plan = MeshDrawPlan::build({meshOf(3, {}, material)}, {indicesOf(3)},
                                                      {materialWithAlpha(alpha)}, QMatrix4x4(),
                                                      QVector3D(0, 0, 10));
        // Both sizes are checked before first() is called below. A failed QCOMPARE returns from
        // the slot, so first() is not reached with an empty list.
        QCOMPARE(plan.translucent.size(), translucent ? 1 : 0);
        QCOMPARE(plan.opaque.size(), translucent ? 0 : 1);
        const MeshDraw draw = translucent ? plan.translucent.first() : plan.opaque.first();
        // The index is passed on as it came, even when it is -1 or past the list, so whoever uses
        // the draw must check it before looking up a material.
        QCOMPARE(draw.material, material);
    }

    void translucentMeshesFarthestFirst()
    {
        // The near mesh comes first in the file; the model matrix moves the
        // second one further away than its own coordinates say.
        const QList<QList<Vertex>> vertices = {meshOf(3, {0, 0, 4}), meshOf(3, {0, 0, 5}),
                                               meshOf(3, {0, 0, 0}, 1)};
        const QList<QList<uint>> indices = {indicesOf(3), indicesOf(3), indicesOf(3)};
        QMatrix4x4 model;
        // Mirroring z moves the meshes from 4 and 5 to -4 and -5. Seen from z = 10 they are then
        // 14 and 15 away; without the matrix it would be 6 and 5, the opposite order.
        model.scale(1, 1, -1);
        const MeshDrawPlan plan = MeshDrawPlan::build(
            vertices, indices, {materialWithAlpha(0.5f), Material()}, model, QVector3D(0, 0, 10));
        QCOMPARE(plan.translucent.size(), 2);
        QCOMPARE(plan.translucent[0].mesh, 1);
        QCOMPARE(plan.translucent[0].distance, 15.0f);
        // Sorting changes the order of the draws but not their ranges: mesh 1 still starts after
        // the 3 indices of mesh 0.
        QCOMPARE(plan.translucent[0].firstIndex, 3u);
        QCOMPARE(plan.translucent[1].mesh, 0);
        QCOMPARE(plan.translucent[1].firstIndex, 0u);
        QCOMPARE(plan.opaque.size(), 1);
        QCOMPARE(plan.opaque[0].firstIndex, 6u);
    }

    // Numbering continues across lists because the vertices end up in one flat buffer. The third
    // list therefore starts at 4, the number of points before it, and the empty list takes up no
    // numbers.
    void pointListsNumberedOnwards()
    {
        const QList<QList<Vertex>> points = {meshOf(4, {}), {}, meshOf(6, {})};
        const QList<QList<uint>> lists = MeshDrawPlan::consecutiveIndices(points);
        QCOMPARE(lists.size(), 3);
        QCOMPARE(lists[0], (QList<uint> {0, 1, 2, 3}));
        QVERIFY(lists[1].isEmpty());
        QCOMPARE(lists[2], (QList<uint> {4, 5, 6, 7, 8, 9}));
        QCOMPARE(MeshDrawPlan::flattenIndices(lists), indicesOf(10));
        QCOMPARE(MeshDrawPlan::flattenVertices(points).size(), 10);
    }

    // In the second segment time 15 is halfway, giving 10 + 0.5 * 20 = 20. At time 25 the first
    // segment yields a factor of 25 / 10 = 2.5 and so x = 25; clamping would give 30 and extending
    // the last segment 40.
    void keyInterpolation_data()
    {
        QTest::addColumn<float>("time");
        QTest::addColumn<QVector3D>("position");
        // Keys at 0, 10 and 20 with x 0, 10 and 30.
        QTest::newRow("first key") << 0.0f << QVector3D(0, 0, 0);
        QTest::newRow("inside first segment") << 5.0f << QVector3D(5, 0, 0);
        QTest::newRow("inside second segment") << 15.0f << QVector3D(20, 0, 0);
        // Past the last key the first segment is used, its factor unclamped.
        QTest::newRow("past the last key") << 25.0f << QVector3D(25, 0, 0);
    }
    void keyInterpolation()
    {
        QFETCH(float, time);
        QFETCH(QVector3D, position);
        AnimationChannel channel;
        channel.positionKeys = {vectorKey(0, 0, 0, 0), vectorKey(10, 0, 0, 10),
                                vectorKey(30, 0, 0, 20)};
        // One key is enough for a constant value, and these two are neutral.
        channel.rotationKeys = {quatKey(QQuaternion(), 0)};
        channel.scalingKeys = {vectorKey(1, 1, 1, 0)};
        const QMatrix4x4 local = SkeletonPose::channelTransform(channel, time);
        // Mapping the origin returns just the translation of the matrix, which is the interpolated
        // position.
        QCOMPARE(local.map(QVector3D()), position);
    }

    // Missing position, rotation and scaling keys each count as no change, so the result is the
    // identity and not a matrix scaled to zero.
    void channelWithoutKeysIsNeutral()
    {
        AnimationChannel channel;
        QVERIFY(SkeletonPose::channelTransform(channel, 3.0f).isIdentity());
    }

    void twoBonePose()
    {
        // Root bone turned about z over 0..10 ticks, child offset along x and
        // scaled over time; checked against matrices written out by hand.
        QList<BoneNode> nodes(2);
        // The bone ids are deliberately swapped against the node order. Results are stored by bone
        // id, so the root lands in bones[1] and the child in bones[0].
        nodes[0].boneId = 1;
        nodes[0].offsetMatrix.translate(-1, 0, 0);
        nodes[1].parentIndex = 0;
        nodes[1].boneId = 0;
        nodes[1].offsetMatrix.translate(0, -2, 0);

        AnimationChannel root;
        root.positionKeys = {vectorKey(1, 0, 0, 0)};
        root.rotationKeys = {quatKey(QQuaternion(), 0),
                             quatKey(QQuaternion::fromAxisAndAngle(0, 0, 1, 90), 10)};
        root.scalingKeys = {vectorKey(1, 1, 1, 0)};
        AnimationChannel child;
        child.positionKeys = {vectorKey(0, 2, 0, 0)};
        child.rotationKeys = {quatKey(QQuaternion(), 0)};
        child.scalingKeys = {vectorKey(1, 1, 1, 0), vectorKey(3, 3, 3, 10)};

        // Channels are matched to nodes by position in the list. Tick 5 is halfway through both
        // animations: the root is turned by 45 degrees and the child scaled by 1 + 0.5 * (3 - 1) =
        // 2.
        const QList<QMatrix4x4> bones = SkeletonPose::pose(nodes, {&root, &child}, 5.0f, 3);
        QCOMPARE(bones.size(), 3);

        const float c = std::cos(float(M_PI) / 4), s = std::sin(float(M_PI) / 4);
        const QMatrix4x4 rootGlobal(c, -s, 0, 1,
                                    s, c, 0, 0,
                                    0, 0, 1, 0,
                                    0, 0, 0, 1);
        const QMatrix4x4 childLocal(2, 0, 0, 0,
                                    0, 2, 0, 2,
                                    0, 0, 2, 0,
                                    0, 0, 0, 1);
        // A bone matrix is the node's global transform times its offset matrix, so the offset acts
        // on a vertex first. Reversing the product would give different translations.
        const QMatrix4x4 rootBone = rootGlobal * QMatrix4x4(1, 0, 0, -1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
        const QMatrix4x4 childBone = rootGlobal * childLocal
            * QMatrix4x4(1, 0, 0, 0, 0, 1, 0, -2, 0, 0, 1, 0, 0, 0, 0, 1);
        QVERIFY(fuzzyMatrix(bones[1], rootBone));
        QVERIFY(fuzzyMatrix(bones[0], childBone));
        // No node has bone id 2, and its slot must still hold a usable matrix.
        QVERIFY(bones[2].isIdentity());
        // The pose is also written back into the nodes, without the offset matrix. A child reads
        // its parent's global transform from there, so parents have to come before their children
        // in the list.
        QVERIFY(fuzzyMatrix(nodes[1].globalTransform, rootGlobal * childLocal));
    }

    void poseIgnoresBadLinks()
    {
        // A bone id past the count and a parent that comes later write nothing
        // outside the list and read no unposed node.
        QList<BoneNode> nodes(2);
        nodes[0].parentIndex = 1;
        nodes[0].boneId = 5;
        nodes[0].localTransform.translate(1, 0, 0);
        nodes[1].boneId = 0;
        // With no channels the nodes keep their own local transforms. Node 0 names a parent that
        // is not posed yet and is treated as a root, so its global transform equals its local one;
        // its bone id 5 is dropped because the count is 1.
        const QList<QMatrix4x4> bones = SkeletonPose::pose(nodes, {}, 0.0f, 1);
        QCOMPARE(bones.size(), 1);
        QCOMPARE(nodes[0].globalTransform, nodes[0].localTransform);
        QVERIFY(bones[0].isIdentity());
    }

    // A matrix takes 16 floats, so 2 bones need 32 and 500 need 8000. Bone 501 is cut off and does
    // not make the data grow.
    void bufferHoldsAtMostFiveHundredBones_data()
    {
        QTest::addColumn<int>("bones");
        QTest::addColumn<int>("floats");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("two") << 2 << 32;
        QTest::newRow("full") << 500 << 8000;
        QTest::newRow("more than the buffer") << 501 << 8000;
    }
    void bufferHoldsAtMostFiveHundredBones()
    {
        QFETCH(int, bones);
        QFETCH(int, floats);
        // The matrices start as identities. Only the second is moved, so its offset of 16 floats
        // is tested along with the order inside a matrix.
        QList<QMatrix4x4> matrices(bones);
        if (bones > 1)
            matrices[1].translate(4, 5, 6);
        const QList<float> data = SkeletonPose::bufferFloats(matrices);
        QCOMPARE(data.size(), floats);
        if (bones > 1) {
            // Column-major: the translation sits in floats 12..14 of the matrix.
            QCOMPARE(data[16 + 12], 4.0f);
            QCOMPARE(data[16 + 14], 6.0f);
            QCOMPARE(data[0], 1.0f);
        }
    }

    // Ticks are milliseconds / 1000 * 25, wrapped at the duration: 1500 ms gives 37.5, and 1000 ms
    // gives 25, which becomes 5 in a clip of 20 ticks. A duration of zero must yield 0, since a
    // remainder by zero would be NaN.
    void animationTimeLoops_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<float>("ticks");
        QTest::newRow("inside") << 100.0f << qint64(1500) << 37.5f;
        QTest::newRow("looped") << 20.0f << qint64(1000) << 5.0f;
        QTest::newRow("zero duration") << 0.0f << qint64(1000) << 0.0f;
    }
    void animationTimeLoops()
    {
        QFETCH(float, duration);
        QFETCH(qint64, elapsed);
        QFETCH(float, ticks);
        Animation animation;
        animation.duration = duration;
        animation.ticksPerSecond = 25.0f;
        QCOMPARE(SkeletonPose::animationTime({animation}, elapsed), ticks);
        // Without an animation the time is 0, whatever has elapsed.
        QCOMPARE(SkeletonPose::animationTime({}, elapsed), 0.0f);
    }

    void globalGrayscale_data()
    {
        QTest::addColumn<QList<QVector4D>>("colors");
        QTest::addColumn<QList<float>>("grays");
        const QVector4D red(1, 0, 0, 0.5f), green(0, 1, 0, 1), blue(0, 0, 1, 1);
        // Equal luminances leave no range to stretch over, so the result is defined as black
        // instead of a division by zero.
        QTest::newRow("one colour turns black") << QList<QVector4D> {red, red} << QList<float> {0, 0};
        // Luminances 0.299, 0.587 and 0.114 stretched over 0.114..0.587.
        QTest::newRow("stretched")
            << QList<QVector4D> {red, green, blue}
            << QList<float> {(0.299f - 0.114f) / (0.587f - 0.114f), 1, 0};
    }
    void globalGrayscale()
    {
        QFETCH(QList<QVector4D>, colors);
        QFETCH(QList<float>, grays);
        QList<Vertex> vertices;
        for (const QVector4D &color : colors) {
            vertices.append(Vertex());
            vertices.last().color = color;
        }
        ColorConversions::globalGrayscale(vertices);
        for (int i = 0; i < grays.size(); ++i) {
            const QVector4D c = vertices[i].color;
            // The stretch involves rounding, so the gray value gets a tolerance. The other two
            // channels are compared with the first, as they must hold the same number.
            QVERIFY2(qAbs(c.x() - grays[i]) < 1e-5f, qPrintable(QString::number(c.x())));
            QCOMPARE(c.y(), c.x());
            QCOMPARE(c.z(), c.x());
            QCOMPARE(c.w(), colors[i].w()); // alpha is kept
        }
    }

    // Gray is the position of z between the smallest and largest depth: for -5, 15 and 5 this
    // gives 0, 1 and (5 + 5) / 20 = 0.5. Equal depths have no range and turn black.
    void radialGrayscale_data()
    {
        QTest::addColumn<QList<float>>("depths");
        QTest::addColumn<QList<float>>("grays");
        QTest::newRow("nearest white") << QList<float> {-5, 15, 5} << QList<float> {0, 1, 0.5f};
        QTest::newRow("all depths equal") << QList<float> {3, 3} << QList<float> {0, 0};
    }
    void radialGrayscale()
    {
        QFETCH(QList<float>, depths);
        QFETCH(QList<float>, grays);
        QList<Vertex> vertices;
        for (float z : depths) {
            vertices.append(vertexAt({7, -2, z}));
            vertices.last().color = QVector4D(0.3f, 0.3f, 0.3f, 0.2f);
        }
        // The camera sits at z = 500, so the largest z is nearest and becomes white. The starting
        // alpha of 0.2 is replaced by 1, unlike in globalGrayscale, which keeps it.
        ColorConversions::radialGrayscale(vertices, QVector3D(0, 0, 500));
        for (int i = 0; i < grays.size(); ++i)
            QCOMPARE(vertices[i].color, QVector4D(grays[i], grays[i], grays[i], 1.0f));
    }

    void pureColorIsOpaque()
    {
        QList<Vertex> vertices = meshOf(3, {});
        ColorConversions::pureColor(vertices, QVector3D(0.1f, 0.2f, 0.3f));
        for (const Vertex &v : vertices)
            QCOMPARE(v.color, QVector4D(0.1f, 0.2f, 0.3f, 1.0f));
    }

    // Cut-off angles go in as degrees and come out as cosines, so the wider outer angle has the
    // smaller value: cos 15 is about 0.966 and cos 12.5 about 0.976.
    void lightRecords()
    {
        Light spot;
        spot.type = 2;
        spot.cutOff = 12.5f;
        spot.outerCutOff = 15.0f;
        const LightUpload one = LightUpload::from({spot});
        QCOMPARE(one.count, 1);
        QVERIFY(qAbs(one.records[0].cutOff - 0.976296f) < 1e-6f);
        QVERIFY(qAbs(one.records[0].outerCutOff - 0.965926f) < 1e-6f);
        QCOMPARE(one.records[0].type, 2);

        const LightUpload eleven = LightUpload::from(QList<Light>(11));
        // The count tells how many lights were passed in, while the records stop at 10. It must
        // not be used unchecked as a bound for the records.
        QCOMPARE(eleven.count, 11);
        QCOMPARE(eleven.records.size(), 10);
        QCOMPARE(LightUpload::from({}).count, 0);
    }

    void transformsActAboutTheCentre_data()
    {
        QTest::addColumn<int>("kind"); // 0 rotate, 1 translate, 2 scale
        QTest::addColumn<QVector3D>("amount");
        QTest::addColumn<QVector3D>("point");
        QTest::addColumn<QVector3D>("expected");
        // The centre is far from the origin, so turning or scaling before it has been moved there
        // would miss the expected point by a wide margin.
        const QVector3D c(100, 0, 0);
        // The model matrix also moves the centre to the origin.
        QTest::newRow("rotate 90 about x") << 0 << QVector3D(90, 0, 0) << c + QVector3D(0, 1, 0)
                                           << QVector3D(0, 0, 1);
        QTest::newRow("rotate 90 about z") << 0 << QVector3D(0, 0, 90) << c + QVector3D(1, 0, 0)
                                           << QVector3D(0, 1, 0);
        QTest::newRow("centre stays under rotation") << 0 << QVector3D(30, 40, 50) << c << QVector3D();
        QTest::newRow("translate") << 1 << QVector3D(1, 2, 3) << c << QVector3D(1, 2, 3);
        QTest::newRow("scale") << 2 << QVector3D(2, 3, 4) << c + QVector3D(1, 1, 1) << QVector3D(2, 3, 4);
    }
    void transformsActAboutTheCentre()
    {
        QFETCH(int, kind);
        QFETCH(QVector3D, amount);
        QFETCH(QVector3D, point);
        QFETCH(QVector3D, expected);
        ModelTransform transform;
        transform.reset(QVector3D(100, 0, 0));
        if (kind == 0)
            transform.rotate(amount.x(), amount.y(), amount.z());
        else if (kind == 1)
            transform.translate(amount.x(), amount.y(), amount.z());
        else
            transform.scale(amount.x(), amount.y(), amount.z());
        const QVector3D got = transform.matrix().map(point);
        QVERIFY2((got - expected).length() < 1e-4f,
                 qPrintable(QStringLiteral("(%1, %2, %3)").arg(got.x()).arg(got.y()).arg(got.z())));
    }

    // Repeated calls add to what is already there: two turns of 45 degrees take (1, 0, 0) to (0,
    // 1, 0), and two scalings by 2 multiply to 4, giving (0, 4, 0).
    void transformsAccumulate()
    {
        ModelTransform transform;
        transform.reset(QVector3D(0, 0, 0));
        transform.rotate(0, 0, 45);
        transform.rotate(0, 0, 45);
        transform.scale(2, 2, 2);
        transform.scale(2, 2, 2);
        const QVector3D got = transform.matrix().map(QVector3D(1, 0, 0));
        QVERIFY((got - QVector3D(0, 4, 0)).length() < 1e-4f);
        QCOMPARE(transform.scaleFactor()(0, 0), 4.0f);
    }

    void frameBoxEdges()
    {
        // Three different edge lengths make a mix-up of axes visible.
        const QVector3D size(4, 6, 8);
        const FrameBox box = FrameBox::build(QVector3D(1, 2, 3), size);
        QCOMPARE(box.vertices.size(), 8);
        QCOMPARE(box.indices.size(), 24);
        QList<int> uses(8, 0);
        QList<int> perAxis(3, 0);
        // Indices are read in pairs, one pair per edge, so 24 indices make the 12 edges of a box.
        for (int i = 0; i < box.indices.size(); i += 2) {
            const QVector3D a = box.vertices[box.indices[i]].position;
            const QVector3D b = box.vertices[box.indices[i + 1]].position;
            ++uses[box.indices[i]];
            ++uses[box.indices[i + 1]];
            // Every edge runs along one axis over the full size.
            const QVector3D step = b - a;
            int axis = -1;
            for (int k = 0; k < 3; ++k) {
                if (step[k] != 0.0f) {
                    // Fails when a second component differs, which means the line is a diagonal.
                    // The later check for axis >= 0 rejects an edge whose two ends coincide.
                    QCOMPARE(axis, -1);
                    axis = k;
                    QCOMPARE(std::abs(step[k]), size[k]);
                }
            }
            QVERIFY(axis >= 0);
            ++perAxis[axis];
        }
        // In a box three edges meet at each corner and four run along each axis. Together with the
        // checks on each edge, this rules out missing or repeated ones.
        QCOMPARE(uses, QList<int>(8, 3));
        QCOMPARE(perAxis, QList<int>(3, 4));
        // The first argument of build is the centre: (1, 2, 3) plus half the size, (2, 3, 4), is
        // (3, 5, 7).
        QCOMPARE(box.vertices[6].position, QVector3D(3, 5, 7));
        QCOMPARE(box.vertices[0].color, QVector4D(0.973f, 0.486f, 0.149f, 1.0f));
    }

    // The rows vary which side limits the fit: for a square model in a 400 by 200 window it is the
    // height. The flat model has no height at all, so only its width can reach the edge.
    void orthographicFillTouchesTheLongerSide_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QVector2D>("modelHalfSize");
        QTest::newRow("wide window, square model") << QSize(400, 200) << QVector2D(5, 5);
        QTest::newRow("tall window, square model") << QSize(200, 400) << QVector2D(5, 5);
        QTest::newRow("square window, wide model") << QSize(300, 300) << QVector2D(20, 5);
        QTest::newRow("flat model") << QSize(300, 200) << QVector2D(5, 0);
    }
    void orthographicFillTouchesTheLongerSide()
    {
        QFETCH(QSize, window);
        QFETCH(QVector2D, modelHalfSize);
        QList<Vertex> corners;
        // The four corners are centred on (7, -3) and not on the line of sight, so the fit has to
        // shift the picture as well as scale it.
        for (const float sx : {-1.0f, 1.0f})
            for (const float sy : {-1.0f, 1.0f})
                corners.append(vertexAt(QVector3D(7 + sx * modelHalfSize.x(), -3 + sy * modelHalfSize.y(), 0)));
        ViewCamera camera;
        camera.lookAt({0, 0, 50}, {0, 0, 0}, {0, 1, 0});
        const QMatrix4x4 eyeFromModel = camera.viewMatrix();
        ViewportFit::fillOrthographic(camera, corners, eyeFromModel, window.width(), window.height());
        float x = 0.0f, y = 0.0f;
        for (const Vertex &v : corners) {
            // The view matrix is the one taken before the fit, so the shift must come from the
            // projection. In these coordinates the window reaches from -1 to 1 on both axes, and
            // the largest absolute value shows how close the model gets to an edge.
            const QVector3D ndc = (camera.projectionMatrix() * eyeFromModel).map(v.position);
            x = std::max(x, std::abs(ndc.x()));
            y = std::max(y, std::abs(ndc.y()));
        }
        // Centred, inside the window, and touching it on at least one axis.
        QVERIFY2(x <= 1.0001f && y <= 1.0001f && (std::abs(x - 1) < 1e-4f || std::abs(y - 1) < 1e-4f),
                 qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
    }

    void perspectiveFillFieldOfView()
    {
        // A square of half size 100 seen head-on from 1000 away: with the
        // camera's plane at d = 2000 it projects to half size 200.
        QList<Vertex> corners;
        for (const float sx : {-1.0f, 1.0f})
            for (const float sy : {-1.0f, 1.0f})
                corners.append(vertexAt(QVector3D(100 * sx, 100 * sy, 0)));
        ViewCamera camera;
        camera.lookAt({0, 0, 1000}, {0, 0, 0}, {0, 1, 0});
        ViewportFit::fillPerspective(camera, corners, camera.viewMatrix(), 200, 100);
        QCOMPARE(camera.projectionType(), int(ViewCamera::Perspective));
        // The angle covers the full height in degrees, hence the 2 and the factor from radians: 2
        // * atan(0.1) is about 11.42. The window is twice as wide as high, so the same half size
        // needs less room in x.
        const float expected = 2.0f * std::atan(200.0f / 2000.0f) * 57.29578f; // y decides
        QVERIFY2(std::abs(camera.fov() - expected) < 1e-3f, qPrintable(QString::number(camera.fov())));

        // A model on the line of sight only: nothing to frame, nothing changes.
        ViewCamera still;
        // The single point gives no extent to derive an angle from. A new camera is orthographic,
        // so the check below notices if the projection were switched before that is found out.
        ViewportFit::fillPerspective(still, {vertexAt({0, 0, 0})}, still.viewMatrix(), 200, 100);
        QCOMPARE(still.projectionType(), int(ViewCamera::Orthographic));
    }
};

// The moc include has to stay below the class: Q_OBJECT is used in a .cpp file, and the generated
// code needs the full class definition.
VELTRANE_TEST(TestModelViewLogic)
#include "tst_ModelViewLogic.moc"
