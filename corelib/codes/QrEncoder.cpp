/*
 * Asks libqrencode for a QR or Micro QR symbol and turns the answer into a QrModuleGrid. Both
 * entry points clear errno, call the library and pass the raw result to copyModules(), which owns
 * and frees it and turns a null result into an error text.
 */
#include "codes/QrEncoder.h"

#include <QCoreApplication>

#include <qrencode.h>

#include <cerrno>
#include <memory>

namespace {
struct CodeDeleter
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

QrModuleGrid copyModules(QRcode *raw)
{
    const std::unique_ptr<QRcode, CodeDeleter> code(raw);
    QrModuleGrid grid;
    if (!code) {
        // ERANGE is the library's sign for too much data; any other cause of a null result gets
        // the general message.
        grid.error = errno == ERANGE
                         ? QCoreApplication::translate("QrEncoder", "the text does not fit the largest symbol")
                         : QCoreApplication::translate("QrEncoder", "the text cannot be encoded");
        return grid;
    }
    // A width below 1 still yields a valid grid of one light module.
    const int side = code->width < 1 ? 1 : code->width;
    grid.columns = side;
    grid.rows = side;
    grid.dark.resize(qsizetype(side) * side);
    if (code->width >= 1) {
        for (qsizetype i = 0; i < grid.dark.size(); ++i) {
            // Bit 0 is the module colour; the other bits describe its role.
            if (code->data[i] & 1)
                grid.dark.setBit(i);
        }
    }
    return grid;
}
} // namespace

QrModuleGrid QrEncoder::encodeQr(const QByteArray &utf8, int version, int level)
{
    // A successful call need not reset errno, so an old ERANGE could otherwise give a later
    // failure the wrong message.
    errno = 0;
    return copyModules(QRcode_encodeString(utf8.constData(), version, QRecLevel(level), QR_MODE_8, 1));
}

QrModuleGrid QrEncoder::encodeMicroQr(const QByteArray &utf8, int level)
{
    errno = 0;
    return copyModules(QRcode_encodeStringMQR(utf8.constData(), 0, QRecLevel(level), QR_MODE_8, 1));
}
