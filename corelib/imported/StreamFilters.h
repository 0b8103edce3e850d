#pragma once

#include <QByteArray>
#include <QByteArrayView>

class DecodeBudget;

// Decoders of the stream filters a vector file may name. Each draws its
// output on the budget (a default-sized one of its own when none is given)
// and gives an empty result when the data are corrupt or the budget is
// spent; budget->exceeded() tells the two apart.

// zlib data (header included), after any leading CR, LF or space bytes.
QByteArray inflateZlibData(QByteArrayView data, DecodeBudget *budget = nullptr);
// ASCII base-85, up to "~>"; white space and bytes above 127 are skipped.
QByteArray decodeAscii85(QByteArrayView data, DecodeBudget *budget = nullptr);
// Hexadecimal pairs up to ">"; an odd last digit counts as its high nibble.
QByteArray decodeAsciiHex(QByteArrayView data, DecodeBudget *budget = nullptr);
// Runs of copied and repeated bytes, up to the end-of-data byte 128.
QByteArray decodeRunLength(QByteArrayView data, DecodeBudget *budget = nullptr);

// The body decoded by every filter its dictionary names under "/Filter", in
// order. A filter name no decoder knows passes the data unchanged; a failing
// decoder empties the data and ends the chain.
QByteArray decodeStreamFilters(QByteArrayView body, QByteArrayView dictionary, DecodeBudget *budget = nullptr);
