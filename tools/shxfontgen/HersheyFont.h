#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

// One glyph of a Hershey font file (.jhf, James Hurt's format): its left and
// right side bearings and its strokes, in Hershey units with y down.
struct HersheyGlyph
{
    int number = 0; // Hershey's own glyph number (12345 where the file has none)
    int left = 0;
    int right = 0;
    QList<QList<QPoint>> strokes;

    int advance() const { return right - left; }
};

// The glyphs of a .jhf text in file order; a record may be wrapped over
// several lines. Empty, with error set, when any record is malformed: a
// converted font is either whole or not made at all.
QList<HersheyGlyph> parseHersheyText(const QByteArray &text, QString *error);
QList<HersheyGlyph> readHersheyFile(const QString &path, QString *error);
