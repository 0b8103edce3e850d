#pragma once

#include "QuarvelGlobal.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QString>
#include <QStringList>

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

    // False with errorString() set when the file cannot be read; an empty
    // drawing from a readable file is no error.
    bool readFile(const QString &fileName);
    // Splits the text at ";" and reads every part.
    void readText(const QString &text);

    // The ";"-separated parts, trimmed, in file order, empty ones included.
    QStringList commands() const { return m_commands; }
    QPainterPath drawing() const { return m_drawing; }
    QString errorString() const { return m_error; }

private:
    void readPart(QStringView part);
    void penMove(QChar pen, QStringView coordinates);

    QStringList m_commands;
    QPainterPath m_drawing;
    QPointF m_previous;
    QString m_error;
};
