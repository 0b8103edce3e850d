#pragma once

#include <QList>
#include <QPoint>
#include <QRegularExpression>
#include <QStringList>

// Where the Z axis stands at every dot of a job, read from its decoded
// lines (MarkWordDecoder::describe): a dot (a second-kind move) is marked
// at the sum of the steps down ("ZSTEP <n>") before it; the way back
// ("ZSTEP <n> bit31") is kept apart.
struct DotDepths
{
    struct Dot
    {
        QPoint at;
        quint64 depth = 0;
    };
    QList<Dot> dots;
    quint64 down = 0;
    QList<quint64> backs;

    static DotDepths of(const QStringList &lines)
    {
        static const QRegularExpression step(QStringLiteral("^ZSTEP (\\d+)( bit31)?"));
        static const QRegularExpression dot(QStringLiteral("^MOVE2 (-?\\d+),(-?\\d+)"));
        DotDepths d;
        for (const QString &line : lines) {
            QRegularExpressionMatch m = step.match(line);
            if (m.hasMatch()) {
                if (m.capturedLength(2) > 0)
                    d.backs << m.captured(1).toULongLong();
                else
                    d.down += m.captured(1).toULongLong();
                continue;
            }
            m = dot.match(line);
            if (m.hasMatch())
                d.dots << Dot{QPoint(m.captured(1).toInt(), m.captured(2).toInt()), d.down};
        }
        return d;
    }
};
