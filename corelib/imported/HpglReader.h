#pragma once

#include "QuarvelGlobal.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QString>
#include <QStringList>

class GenerationFeedback;
class QIODevice;

// Reads the pen moves of an HPGL plot file. Only "PU" (pen up) and "PD" (pen
// down) with their first coordinate pair take effect; plotter units are
// taken one to one, with the Y axis pointing up.
class QUARVEL_EXPORT HpglReader
{
    Q_DECLARE_TR_FUNCTIONS(HpglReader)

public:
    // Files larger than this are refused unread: a plot file is text of pen
    // moves, and the command list keeps every part of it.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

    // False with errorString() set when the file cannot be read, or with
    // cancelled() set when feedback cancelled the read; either way the
    // reader then holds nothing. An empty drawing from a readable file is
    // no error. feedback hears the progress (10 to 80 percent over the
    // file) and is polled as the file is read.
    bool readFile(const QString &fileName, GenerationFeedback *feedback = nullptr);
    // The same on an open device, read chunk by chunk up to its end.
    bool read(QIODevice &device, GenerationFeedback *feedback = nullptr);
    // Splits the text at ";" and reads every part.
    void readText(const QString &text);

    // The ";"-separated parts, trimmed, in file order, empty ones included.
    QStringList commands() const { return m_commands; }
    QPainterPath drawing() const { return m_drawing; }
    QString errorString() const { return m_error; }
    bool cancelled() const { return m_cancelled; }

private:
    void clear();
    // Keeps a part, trimmed, and reads its pen moves.
    void takePart(QStringView part);
    void readPart(QStringView part);
    void penMove(QChar pen, QStringView coordinates);
    bool stopHere();

    QStringList m_commands;
    QPainterPath m_drawing;
    QPointF m_previous;
    QString m_error;
    GenerationFeedback *m_feedback = nullptr;
    qint64 m_polls = 0;
    bool m_cancelled = false;
};
