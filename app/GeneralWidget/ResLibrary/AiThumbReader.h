#pragma once

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QString>

// A light reader of Illustrator files for library thumbnails. PDF-based
// files are read through their (mostly Flate-compressed) content streams,
// PostScript-based ones as text; only path construction and painting are
// interpreted, Y negated so that the drawing stands upright.

struct PdfStreamRecord
{
    QByteArray dictionary; // from the last "<<" to the last ">>", or empty
    QByteArray data;
};

// Empty when the file cannot be read or is neither PDF nor PostScript.
QPainterPath readAiPath(const QString &filePath);
// The same for the file's bytes.
QPainterPath readAiPathData(const QByteArray &bytes);

QList<PdfStreamRecord> extractPdfStreams(const QByteArray &bytes);
// Adds the paths that one content stream paints to out.
void parsePdfContent(const QByteArray &content, QPainterPath &out);
// Adds the paths that PostScript text paints to out.
void parsePsPath(const QByteArray &text, QPainterPath &out);

// Inflates a zlib stream into at most maxBytes; false for a broken or
// truncated stream and for one that would grow beyond the bound, in which
// case no more than the bound was ever held. spent grows by the bytes
// inflated, kept or not.
bool inflateBounded(const QByteArray &compressed, qint64 maxBytes, QByteArray &result, qint64 &spent);
