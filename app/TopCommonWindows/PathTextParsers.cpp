/*
 * Reads three text notations into painter paths with static functions that keep no state between
 * calls. SVG path data is first cut into tokens and then consumed command by command; polyline
 * points are taken in pairs; PostScript-style text is scanned line by line, each operator looking
 * back at its operands. Input that does not fit raises no error: it is skipped or read as 0, and
 * text with nothing usable gives an empty path.
 */
#include "TopCommonWindows/PathTextParsers.h"

#include <QRegularExpression>

// No token is ever empty, because endNumber drops empty runs; svgPathData relies on this when it
// reads a token's first character.
QStringList PathTextParsers::svgPathTokens(const QString &data)
{
    QStringList tokens;
    QString number;
    const auto endNumber = [&] {
        if (!number.isEmpty())
            tokens.append(number);
        number.clear();
    };
    for (const QChar c : data) {
        if (c.isLetter()) {
            endNumber();
            tokens.append(QString(c));
        } else if (c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            endNumber();
        } else {
            number.append(c);
        }
    }
    endNumber();
    return tokens;
}

QPainterPath PathTextParsers::svgPathData(const QString &data)
{
    QPainterPath path;
    const QStringList tokens = svgPathTokens(data);
    QPointF current;
    QPointF start;
    // Numbers before any letter count as an absolute move: "10 20 30 40" moves to (10, 20) and
    // draws a line to (30, 40).
    QChar command = QLatin1Char('M');
    int pos = 0;
    // Each round takes at most one command letter and the numbers after it. A round without a
    // letter goes on with the previous command, which happens after an unreadable token was
    // skipped.
    while (pos < tokens.size()) {
        bool letter = false;
        if (tokens.at(pos).at(0).isLetter()) {
            command = tokens.at(pos).at(0);
            ++pos;
            letter = true;
        }
        QList<double> n;
        while (pos < tokens.size()) {
            bool ok = false;
            const double value = tokens.at(pos).toDouble(&ok);
            if (!ok)
                break;
            n.append(value);
            ++pos;
        }
        // A token that is neither a command nor a number ("10-5") would
        // otherwise hold the read position forever.
        if (!letter && n.isEmpty()) {
            ++pos;
            continue;
        }
        const bool relative = command.isLower();
        // Lower-case commands add their numbers to the given origin; upper-case ones use them as
        // they are.
        const auto point = [&](double x, double y, const QPointF &origin) {
            return relative ? origin + QPointF(x, y) : QPointF(x, y);
        };
        switch (command.toUpper().unicode()) {
        case 'M':
            for (int i = 0; i + 1 < n.size(); i += 2) {
                const QPointF p = point(n[i], n[i + 1], current);
                // Only the first pair moves; further pairs draw lines. From (0, 0), "m 10 10 5 0"
                // moves to (10, 10) and draws to (15, 10). The first point is kept for Z.
                if (i == 0) {
                    path.moveTo(p);
                    start = p;
                } else {
                    path.lineTo(p);
                }
                current = p;
            }
            break;
        case 'L':
            for (int i = 0; i + 1 < n.size(); i += 2) {
                current = point(n[i], n[i + 1], current);
                path.lineTo(current);
            }
            break;
        case 'H':
            if (!n.isEmpty()) {
                current.setX(relative ? current.x() + n[0] : n[0]);
                path.lineTo(current);
            }
            break;
        case 'V':
            if (!n.isEmpty()) {
                current.setY(relative ? current.y() + n[0] : n[0]);
                path.lineTo(current);
            }
            break;
        case 'C':
            for (int i = 0; i + 5 < n.size(); i += 6) {
                // Both control points and the end count from the start of the segment, so it is
                // saved before current changes. From (5, 5), "c 0 10 10 10 10 0" has controls (5,
                // 15) and (15, 15) and ends at (15, 5).
                const QPointF origin = current;
                current = point(n[i + 4], n[i + 5], origin);
                path.cubicTo(point(n[i], n[i + 1], origin), point(n[i + 2], n[i + 3], origin), current);
            }
            break;
        case 'Q':
            for (int i = 0; i + 3 < n.size(); i += 4) {
                const QPointF origin = current;
                current = point(n[i + 2], n[i + 3], origin);
                path.quadTo(point(n[i], n[i + 1], origin), current);
            }
            break;
        case 'A':
            for (int i = 0; i + 6 < n.size(); i += 7) {
                // Of each seven numbers only the last two, the end point, are used.
                current = point(n[i + 5], n[i + 6], current);
                path.lineTo(current);
            }
            break;
        case 'Z':
            path.closeSubpath();
            // A relative command after Z counts from the start of the closed part.
            current = start;
            break;
        default:
            break; // S, T and an exponent's "e": their numbers are used up
        }
    }
    return path;
}

QPainterPath PathTextParsers::polylinePoints(const QString &points)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList parts = points.split(separators, Qt::SkipEmptyParts);
    QPainterPath path;
    if (parts.size() < 2)
        return path;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QPointF p(parts.at(i).toDouble(), parts.at(i + 1).toDouble());
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

QPainterPath PathTextParsers::postScript(const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QPainterPath path;
    // Line, curve and close operators are ignored until a move or a rectangle has given a starting
    // point.
    bool hasCurrent = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        const int comment = line.indexOf(QLatin1Char('%'));
        if (comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList t = line.split(spaces, Qt::SkipEmptyParts);
        const auto num = [&t](int i) { return t.at(i).toDouble(); };
        // Operands are the tokens just before the operator: in "10 20 m 30 40 l" the m at index 2
        // reads 10 and 20, the l at index 5 reads 30 and 40. The index checks keep num inside the
        // list. Upper and lower case mean the same here, both absolute.
        for (int i = 0; i < t.size(); ++i) {
            const QString &op = t.at(i);
            if ((op == QLatin1String("m") || op == QLatin1String("M")) && i >= 2) {
                path.moveTo(num(i - 2), num(i - 1));
                hasCurrent = true;
            } else if ((op == QLatin1String("l") || op == QLatin1String("L")) && i >= 2 && hasCurrent) {
                path.lineTo(num(i - 2), num(i - 1));
            } else if ((op == QLatin1String("c") || op == QLatin1String("C")) && i >= 6 && hasCurrent) {
                path.cubicTo(num(i - 6), num(i - 5), num(i - 4), num(i - 3), num(i - 2), num(i - 1));
            } else if ((op == QLatin1String("h") || op == QLatin1String("H")) && hasCurrent) {
                // A path holding only a move counts as empty in Qt, so the s branch below leaves
                // it alone.
                path.closeSubpath();
            } else if ((op == QLatin1String("s") || op == QLatin1String("S")) && hasCurrent && !path.isEmpty()) {
                path.closeSubpath();
            } else if (op == QLatin1String("re") && i >= 4) {
                path.addRect(num(i - 4), num(i - 3), num(i - 2), num(i - 1));
                hasCurrent = true;
            }
        }
    }
    return path;
}
