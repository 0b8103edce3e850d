// Codes whose last build failed, checked before a job is generated.
#include "Quarvel.h"

#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"
#include "facade/ItemSummary.h"

namespace {
// Long code texts are cut so that a warning listing them stays readable.
constexpr qsizetype ShownTextLength = 32;

QString namedError(const QString &text, const QString &error)
{
    const QString shown =
        text.size() > ShownTextLength ? text.left(ShownTextLength) + QStringLiteral("...") : text;
    return QStringLiteral("%1: %2").arg(shown, error);
}
} // namespace

QStringList Quarvel::markingErrors(QList<QGraphicsItem *> items) const
{
    QStringList errors;
    for (QGraphicsItem *item : std::as_const(items)) {
        const QList<QGraphicsItem *> shapes = ItemSummary::shapesOf(item);
        for (QGraphicsItem *shape : shapes) {
            auto *object = static_cast<GraphicsItem *>(shape);
            // A failed build leaves no symbol: the job would silently miss
            // the code.
            if (auto *barcode = qobject_cast<GraphicsBarcode *>(object)) {
                if (!barcode->errorString().isEmpty())
                    errors.append(namedError(barcode->getBarCodeParam()->text, barcode->errorString()));
            } else if (auto *qrcode = qobject_cast<GraphicsQRcode *>(object)) {
                if (!qrcode->errorString().isEmpty())
                    errors.append(namedError(qrcode->getQrCodeParam()->text, qrcode->errorString()));
            }
        }
    }
    return errors;
}
