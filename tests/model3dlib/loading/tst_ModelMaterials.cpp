/*
 * Checks the path from assimp material keys to sampled colours. The lighting and slot tests build
 * an aiMaterial by hand, pass it through MaterialReader::read and compare the resulting Material.
 * The decoding test starts from Material values filled in directly, hands them to
 * TextureImages::decode and samples one result, while the sampler tests work on small images made
 * in memory. The test slots share no state, so they can run in any order.
 */
#include "loader/MaterialReader.h"
#include "loader/TextureImages.h"
#include "loader/TextureSampler.h"

#include <assimp/material.h>
#include <assimp/scene.h>

#include <QBuffer>
#include "TestWait.h"
#include <QVariantMap>

#include "TestRegistry.h"

#include <cmath>
#include <memory>

namespace {
// Keys as the importer stores them: colours as four floats, factors as one.
void addKeys(aiMaterial &material, const QVariantMap &keys)
{
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        const QByteArray name = key.key().toLatin1();
        // The variant's type picks the property's shape. Anything but a QVector4D goes through
        // toFloat, so a value that cannot convert would silently be stored as 0.
        if (key.value().typeId() == QMetaType::QVector4D) {
            const QVector4D v = key.value().value<QVector4D>();
            const aiColor4D colour(v.x(), v.y(), v.z(), v.w());
            material.AddProperty(&colour, 1, name.constData(), 0, 0);
        } else {
            const float value = key.value().toFloat();
            material.AddProperty(&value, 1, name.constData(), 0, 0);
        }
    }
}

void addTexture(aiMaterial &material, aiTextureType type, const char *path)
{
    const aiString name(path);
    material.AddProperty(&name, AI_MATKEY_TEXTURE(type, 0));
}

// The tolerance is absolute, on the length of the difference, so it also works for black, where a
// relative comparison would demand an exact match.
bool nearColour(const QVector3D &a, const QVector3D &b)
{
    return (a - b).length() < 1e-5f;
}

// With a single texel, every coordinate reads the same colour. RGBA8888 is not premultiplied, so
// red with alpha 0 keeps its red, which samplers() depends on.
QImage filled(QColor colour)
{
    QImage image(1, 1, QImage::Format_RGBA8888);
    image.fill(colour);
    return image;
}
} // namespace

class TestModelMaterials : public QObject
{
    Q_OBJECT

private slots:
    void lightingValues_data()
    {
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<QVector3D>("diffuse");
        QTest::addColumn<QVector3D>("specular");
        QTest::addColumn<float>("shininess");
        QTest::addColumn<float>("alpha");
        const QVector4D black(0, 0, 0, 1);
        const QVector3D grey(0.8f, 0.8f, 0.8f);
        QTest::newRow("no keys: shininess from the default roughness")
            << QVariantMap() << grey << QVector3D(0, 0, 0) << 64.0f << 1.0f;
        QTest::newRow("shininess 16 stays")
            << QVariantMap {{"$mat.shininess", 16.0f}} << grey << QVector3D(0, 0, 0) << 16.0f << 1.0f;
        // Roughness 0.9 expects exactly 0, not a small positive value, whereas roughness 0.0
        // expects 128 and no roughness key at all expects 64.
        QTest::newRow("rough material gets no derived shininess")
            << QVariantMap {{"$mat.roughnessFactor", 0.9f}} << grey << QVector3D(0, 0, 0) << 0.0f << 1.0f;
        QTest::newRow("smooth material: shininess at least 10")
            << QVariantMap {{"$mat.roughnessFactor", 0.0f}} << grey << QVector3D(0, 0, 0) << 128.0f << 1.0f;
        // Alpha is what transmission leaves over: 1 - 0.7 = 0.3. The black diffuse and specular
        // colours are both replaced, by a dark blue-grey and by white.
        QTest::newRow("dark glass")
            << QVariantMap {{"$mat.transmission.factor", 0.7f}, {"$clr.diffuse", black}, {"$clr.specular", black}}
            << QVector3D(0.1f, 0.1f, 0.15f) << QVector3D(1, 1, 1) << 64.0f << 0.3f;
        QTest::newRow("metal without specular colour")
            << QVariantMap {{"$mat.metallicFactor", 0.8f}, {"$clr.specular", black}}
            << grey << QVector3D(1, 1, 1) << 64.0f << 1.0f;
        QTest::newRow("diffuse alpha below opacity")
            << QVariantMap {{"$mat.opacity", 1.0f}, {"$clr.diffuse", QVector4D(0.5f, 0.6f, 0.7f, 0.5f)}}
            << QVector3D(0.5f, 0.6f, 0.7f) << QVector3D(0, 0, 0) << 64.0f << 0.5f;
        // The row fails if the diffuse alpha simply overwrote the opacity, as that would give
        // 0.995 instead of 0.6. Together with the row above, it pins that the diffuse alpha counts
        // when it is the lower one.
        QTest::newRow("diffuse alpha 0.995 leaves the opacity")
            << QVariantMap {{"$mat.opacity", 0.6f}, {"$clr.diffuse", QVector4D(0.5f, 0.6f, 0.7f, 0.995f)}}
            << QVector3D(0.5f, 0.6f, 0.7f) << QVector3D(0, 0, 0) << 64.0f << 0.6f;
        QTest::newRow("base colour when no diffuse")
            << QVariantMap {{"$clr.base", QVector4D(0.25f, 0.5f, 0.75f, 1.0f)}}
            << QVector3D(0.25f, 0.5f, 0.75f) << QVector3D(0, 0, 0) << 64.0f << 1.0f;
    }

    void lightingValues()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(QVector3D, diffuse);
        QFETCH(QVector3D, specular);
        QFETCH(float, shininess);
        QFETCH(float, alpha);
        aiMaterial source;
        addKeys(source, keys);
        const Material material = MaterialReader::read(source, nullptr);
        // Ambient has no column because the same value is expected for every row, whatever its
        // keys.
        QVERIFY(nearColour(material.ambient, QVector3D(0.2f, 0.2f, 0.2f)));
        QVERIFY2(nearColour(material.diffuse, diffuse), qPrintable(QStringLiteral("%1 %2 %3")
            .arg(material.diffuse.x()).arg(material.diffuse.y()).arg(material.diffuse.z())));
        QVERIFY(nearColour(material.specular, specular));
        // qFuzzyCompare is relative and useless against zero, which one row expects, so both sides
        // are shifted by 1. Alpha needs no shift, as its smallest expected value is 0.3.
        QVERIFY2(qFuzzyCompare(material.shininess + 1.0f, shininess + 1.0f), qPrintable(QString::number(material.shininess)));
        QVERIFY2(qFuzzyCompare(material.alpha, alpha), qPrintable(QString::number(material.alpha)));
    }

    void textureSlots()
    {
        // Two embedded textures: "*1" names the second, "*3" nothing.
        auto scene = std::make_unique<aiScene>();
        // The scene's destructor deletes the textures and their array, so both come from new and
        // the count must match the array.
        scene->mNumTextures = 2;
        scene->mTextures = new aiTexture *[2] {new aiTexture, new aiTexture};
        for (aiTexture *texture : {scene->mTextures[0], scene->mTextures[1]}) {
            // A height of 0 marks a compressed texture, whose width is then its size in bytes. The
            // four characters have no terminator, so the reader must take the length from here.
            texture->mWidth = 4;
            texture->mHeight = 0;
            texture->pcData = reinterpret_cast<aiTexel *>(new char[4] {'a', 'b', 'c', 'd'});
        }

        aiMaterial withHeight;
        addTexture(withHeight, aiTextureType_NORMALS, "normal.png");
        addTexture(withHeight, aiTextureType_HEIGHT, "height.png");
        addTexture(withHeight, aiTextureType_SPECULAR, "*1");
        const Material height = MaterialReader::read(withHeight, scene.get());
        // Both a normal map and a height map are set, and the height map wins the normal slot.
        QCOMPARE(height.normalTexturePath, QStringLiteral("height.png"));
        QCOMPARE(height.specularTexturePath, QStringLiteral("*embedded_1"));
        QCOMPARE(height.specularTextureData, QByteArray("abcd"));
        QVERIFY(height.diffuseTexturePath.isEmpty());

        aiMaterial baseOnly;
        addTexture(baseOnly, aiTextureType_BASE_COLOR, "albedo.png");
        QCOMPARE(MaterialReader::read(baseOnly, scene.get()).diffuseTexturePath, QStringLiteral("albedo.png"));

        // The base colour texture can also fill the diffuse slot, so the path stays empty only if
        // neither the index past the end nor the negative one yields anything.
        aiMaterial outOfRange;
        addTexture(outOfRange, aiTextureType_DIFFUSE, "*3");
        addTexture(outOfRange, aiTextureType_BASE_COLOR, "*-1");
        const Material empty = MaterialReader::read(outOfRange, scene.get());
        QVERIFY(empty.diffuseTexturePath.isEmpty());
        QVERIFY(empty.diffuseTextureData.isEmpty());
        // Without the scene no embedded texture can be found.
        aiMaterial embedded;
        addTexture(embedded, aiTextureType_DIFFUSE, "*0");
        QVERIFY(MaterialReader::read(embedded, nullptr).diffuseTexturePath.isEmpty());
    }

    void decodedImages()
    {
        QByteArray png;
        {
            // The buffer writes into png and is destroyed at the end of this block, before the
            // bytes are handed to the materials.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            filled(Qt::blue).save(&buffer, "PNG");
        }
        QList<Material> materials(4);
        materials[0].diffuseTextureData = png;
        materials[1].diffuseTexturePath = QStringLiteral("missing.png");
        materials[1].specularTextureData = QByteArray("not an image");
        // An embedded name goes to the second callback as its number, 5, which answers with bytes
        // that do not decode.
        materials[2].diffuseTexturePath = QStringLiteral("*embedded_5");
        materials[3].specularTextureData = png;

        TextureImages images;
        QStringList asked;
        images.decode(
            materials, [&asked](const QString &name) { asked << name; return QStringLiteral("/nonexistent/") + name; },
            [](int number) { return number == 5 ? QByteArray("junk") : QByteArray(); });
        // QVERIFY leaves the test on failure, so the pointer is known to be non-null when the next
        // lines dereference it.
        QVERIFY(images.diffuseImage(0));
        QCOMPARE(images.diffuseImage(0)->format(), QImage::Format_RGBA8888);
        QCOMPARE(images.diffuseImage(0)->pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(!images.diffuseImage(1));
        QVERIFY(!images.specularImage(1));
        QVERIFY(!images.diffuseImage(2));
        QVERIFY(images.specularImage(3));
        QVERIFY(!images.diffuseImage(4) && !images.diffuseImage(-1));
        // The file callback is asked only for the plain path, not for embedded names or for
        // materials that carry their own bytes.
        QCOMPARE(asked, QStringList({"missing.png"}));

        // No diffuse image anywhere: every material samples white.
        images.decode(QList<Material>(2), [](const QString &name) { return name; }, [](int) { return QByteArray(); });
        // Decoding again replaces the earlier results: index 1 was null above, when another
        // material had a diffuse image, and now has one.
        QVERIFY(images.diffuseImage(1));
        QCOMPARE(TextureSampler::sample(*images.diffuseImage(1), {0.3f, 0.7f}), QVector4D(1, 1, 1, 1));
    }

    void samplers()
    {
        QCOMPARE(TextureSampler::sample(filled(QColor(255, 0, 0, 255)), {0.5f, 0.5f}), QVector4D(1, 0, 0, 1));
        // The plain sampler ignores the texel's alpha.
        QCOMPARE(TextureSampler::sample(filled(QColor(255, 0, 0, 0)), {0.5f, 0.5f}), QVector4D(1, 0, 0, 1));
        const QVector4D weighted
            = TextureSampler::sampleAlphaWeighted(filled(QColor(255, 0, 0, 128)), {0.5f, 0.5f}, QVector4D());
        // The colour is scaled by the texel's alpha: 1 * 128 / 255 is about 0.502. The resulting
        // alpha is still expected to be 1.
        QVERIFY(std::fabs(weighted.x() - 0.502f) < 0.001f);
        QCOMPARE(weighted.y(), 0.0f);
        QCOMPARE(weighted.w(), 1.0f);
        // Added colour is clamped.
        QCOMPARE(TextureSampler::sampleAlphaWeighted(filled(Qt::white), {0, 0}, QVector4D(0.5f, 0, 0, 0)),
                 QVector4D(1, 1, 1, 1));
        QCOMPARE(TextureSampler::sample(QImage(), {0, 0}), QVector4D(1, 1, 1, 1));
        // Without an image the added colour comes back unchanged, including its alpha of 0.4,
        // whereas the plain sampler falls back to white.
        QCOMPARE(TextureSampler::sampleAlphaWeighted(QImage(), {0, 0}, QVector4D(0.1f, 0.2f, 0.3f, 0.4f)),
                 QVector4D(0.1f, 0.2f, 0.3f, 0.4f));
    }

    void coordinatesRepeat_data()
    {
        QTest::addColumn<QVector2D>("uv");
        QTest::addColumn<QPoint>("texel");
        // Only the fractional part counts: 1.25 becomes 0.25, times 4 is texel 1, and -0.25
        // becomes 0.75, which is texel 3.
        QTest::newRow("beyond both ends") << QVector2D(1.25f, -0.25f) << QPoint(1, 3);
        QTest::newRow("origin") << QVector2D(0.0f, 0.0f) << QPoint(0, 0);
        QTest::newRow("exactly 1 wraps to 0") << QVector2D(1.0f, 1.0f) << QPoint(0, 0);
        // 0.999 * 4 = 3.996 must be cut down to 3, since rounding would give 4, outside the image.
        QTest::newRow("just below 1") << QVector2D(0.999f, 0.999f) << QPoint(3, 3);
        // Neither value has a usable fractional part, and converting one to an integer is
        // undefined, so the sampler must settle on texel 0.
        QTest::newRow("not a number") << QVector2D(qQNaN(), qInf()) << QPoint(0, 0);
    }

    void coordinatesRepeat()
    {
        QFETCH(QVector2D, uv);
        QFETCH(QPoint, texel);
        // Every texel of a 4 x 4 image has its own red and green.
        QImage image(4, 4, QImage::Format_RGB32);
        // Steps of 60 keep the largest value, 180, within a byte, so the sampled red and green
        // identify the column and row.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                image.setPixelColor(x, y, QColor(x * 60, y * 60, 0));
        const QVector4D colour = TextureSampler::sample(image, uv);
        // Scaling by 255 may land just beside the whole number, so the result is rounded before
        // the exact comparison.
        QCOMPARE(qRound(colour.x() * 255.0f), texel.x() * 60);
        QCOMPARE(qRound(colour.y() * 255.0f), texel.y() * 60);
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a source file
// rather than a header.
VELTRANE_TEST(TestModelMaterials)
#include "tst_ModelMaterials.moc"
