#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class DecodeBudget;

// One stream found in a file's text: its data and the text of its
// dictionary (from "<<" up to the ">>stream" that ends it; empty when no
// "<<" lies close enough before it).
struct StreamRecord
{
    QByteArray body;
    QByteArray dictionary;
};

// The streams of a text in file order. A declared "/Length" is trusted only
// as far as the text reaches.
QList<StreamRecord> collectStreamRecords(QByteArrayView text);

// The PostScript program a file carries, from its first "%!PS-Adobe" on:
// Illustrator's private data (zstd or zlib, spread over several streams)
// decoded, else the decoded contents of filtered streams, else the text
// itself. Empty when the file has no "%!PS-Adobe", when the private data
// cannot be decoded (error then says why) or when the budget is spent.
QByteArray extractPostScriptData(QByteArrayView bytes, DecodeBudget &budget, QString *error);

// One zstd frame, decoded in rounds of 1 MiB. Data past the frame are ignored;
// a frame cut short gives what it held. error is set on a zstd failure.
QByteArray decompressZstdData(QByteArrayView data, DecodeBudget &budget, QString *error);
