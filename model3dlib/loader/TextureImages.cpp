/*
 * Decodes the textures of materials into two compact image lists and finds them again by material
 * number. A material without a usable image takes no slot, so image positions and material numbers
 * can differ; the index lists translate between them, with -1 for no image. decode rebuilds all
 * four lists together, and the pointers handed out by the lookups point into them, so they must
 * not be kept across decode or clear.
 */
#include "loader/TextureImages.h"

#include <QFile>

void TextureImages::clear()
{
    m_diffuseImages.clear();
    m_specularImages.clear();
    m_diffuseImageIndex.clear();
    m_specularImageIndex.clear();
}

// Lets the image library recognise the format from the content first, then tries the names in
// order until one decodes.
QImage TextureImages::decodeBytes(const QByteArray &bytes, bool tryNamedFormats)
{
    QImage image;
    if (image.loadFromData(bytes))
        return image;
    if (tryNamedFormats) {
        // Headers some writers get wrong can still decode when named.
        for (const char *format : {"JPG", "JPEG", "PNG", "BMP", "TGA", "TIFF"}) {
            if (image.loadFromData(bytes, format))
                return image;
        }
    }
    return {};
}

// A missing file and an undecodable one both give a null image, which append turns into -1.
QImage TextureImages::loadFile(const QString &path)
{
    QImage image;
    if (QFile::exists(path) && image.load(path))
        return image;
    return {};
}

// Returns the position of the new image. Converting once here spares TextureSampler a conversion
// at every lookup.
int TextureImages::append(QList<QImage> &images, const QImage &image)
{
    if (image.isNull())
        return -1;
    images.append(image.convertToFormat(QImage::Format_RGBA8888));
    return images.size() - 1;
}

void TextureImages::decode(const QList<Material> &materials, const PathResolver &resolvePath,
                           const EmbeddedBytes &embeddedBytes)
{
    clear();
    // Sizes the index to one entry per material, so a texture that fails to decode simply keeps
    // -1.
    m_diffuseImageIndex.fill(-1, materials.size());
    m_specularImageIndex.fill(-1, materials.size());
    static const QString embeddedPrefix = QStringLiteral("*embedded");

    for (int i = 0; i < materials.size(); ++i) {
        const Material &material = materials.at(i);
        // Bytes held by the material win over its path; if they do not decode, the path is not
        // tried.
        if (!material.diffuseTextureData.isEmpty()) {
            m_diffuseImageIndex[i] = append(m_diffuseImages, decodeBytes(material.diffuseTextureData, true));
        } else if (material.diffuseTexturePath.startsWith(embeddedPrefix)) {
            // "*embedded_<n>": the number follows the first ten characters.
            bool ok = false;
            // The prefix has nine characters and the tenth is the separator, so "*embedded_3"
            // yields 3. Without a number ok stays false and the entry remains -1.
            const int number = material.diffuseTexturePath.mid(10).toInt(&ok);
            if (ok)
                m_diffuseImageIndex[i] = append(m_diffuseImages, decodeBytes(embeddedBytes(number), false));
        } else if (!material.diffuseTexturePath.isEmpty()) {
            m_diffuseImageIndex[i] = append(m_diffuseImages, loadFile(resolvePath(material.diffuseTexturePath)));
        }

        if (!material.specularTextureData.isEmpty())
            m_specularImageIndex[i] = append(m_specularImages, decodeBytes(material.specularTextureData, false));
        else if (!material.specularTexturePath.isEmpty())
            m_specularImageIndex[i] = append(m_specularImages, loadFile(resolvePath(material.specularTexturePath)));
    }

    if (m_diffuseImages.isEmpty()) {
        QImage white(1, 1, QImage::Format_RGBA8888);
        white.fill(Qt::white);
        m_diffuseImages.append(white);
        m_diffuseImageIndex.fill(0);
    }
}

const QImage *TextureImages::lookup(const QList<QImage> &images, const QList<int> &index, int materialIndex)
{
    if (materialIndex < 0 || materialIndex >= index.size())
        return nullptr;
    const int at = index.at(materialIndex);
    if (at < 0 || at >= images.size())
        return nullptr;
    return &images.at(at);
}

const QImage *TextureImages::diffuseImage(int materialIndex) const
{
    return lookup(m_diffuseImages, m_diffuseImageIndex, materialIndex);
}

const QImage *TextureImages::specularImage(int materialIndex) const
{
    return lookup(m_specularImages, m_specularImageIndex, materialIndex);
}
