// Texts and codes' human-readable lines whose font lacks some of their
// characters, checked before a job is generated.
#include "Quarvel.h"

#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"
#include "facade/ItemSummary.h"
#include "text/GraphicsTextItem.h"

QList<s_missingCharacters> Quarvel::missingCharacters(QList<QGraphicsItem *> items) const
{
    QList<s_missingCharacters> found;
    for (qsizetype i = 0; i < items.size(); ++i) {
        for (QGraphicsItem *shape : ItemSummary::shapesOf(items.at(i))) {
            auto *object = static_cast<GraphicsItem *>(shape);
            // A shape left out of the job marks nothing, whatever its font.
            if (!object->print)
                continue;
            s_missingCharacters missing;
            if (auto *text = qobject_cast<GraphicsTextItem *>(object))
                missing = text->missingCharacters();
            else if (auto *barcode = qobject_cast<GraphicsBarcode *>(object))
                missing = barcode->missingCharacters();
            else if (auto *qrcode = qobject_cast<GraphicsQRcode *>(object))
                missing = qrcode->missingCharacters();
            if (missing.characters.isEmpty())
                continue;
            missing.item = int(i);
            found.append(missing);
        }
    }
    return found;
}
