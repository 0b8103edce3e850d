#pragma once

#include "RoadFixture.h"

#include "MainWindow.h"
#include "MatchManage.h"

#include <vector>

inline const QString batchMode = QStringLiteral("批量打标");

// The main window on the simulator in the given mode, with one 10 x 5 mm
// rectangle whose centre lies at `itemMm` from the field centre.
struct BatchWindow : RoadWindow
{
    MainWindow *camera() const { return window.cameraWindow(); }
    MatchManage *match() const { return window.matchManage(); }

    bool connect(const QString &mode)
    {
        const bool up = connectNetwork(QStringLiteral("VK-B"));
        SystemSwitches::mode = mode;
        return up;
    }
    QGraphicsItem *addPart(QPointF itemMm)
    {
        return addRect(QRectF(itemMm.x() * 50 - 250, itemMm.y() * 50 - 125, 500, 250));
    }
    // The template taught at `modelMm`: the items' offsets are learnt.
    void teach(QPointF modelMm, double angle = 0)
    {
        emit camera()->SendModelPos(MatchResult {angle, modelMm.x(), modelMm.y()});
    }
    void found(const std::vector<MatchResult> &parts) { emit camera()->SendMatchResult(parts); }
    // The tip dialog as the batch start leaves it.
    void showTip()
    {
        tip()->show();
        QVERIFY(QTest::qWaitForWindowExposed(tip()));
    }
    // The command lines of the run; the panel's light-source display
    // ("$DL=") follows status replies of its own.
    QList<QByteArray> runLines()
    {
        QList<QByteArray> lines = sentLines();
        lines.removeIf([](const QByteArray &line) { return line.startsWith("$DL="); });
        return lines;
    }
    int count(const QByteArray &line) { return int(sentLines().count(line)); }
    bool anyStartingWith(const QByteArray &start)
    {
        for (const QByteArray &line : runLines()) {
            if (line.startsWith(start))
                return true;
        }
        return false;
    }
};

inline int markedSegments(const QByteArray &data)
{
    const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(data, true);
    if (!job.ok)
        return -1;
    int marked = 0;
    for (const QStringList &segment : job.segments) {
        for (const QString &line : segment) {
            if (line.startsWith(QLatin1String("MOVE "))) {
                ++marked;
                break;
            }
        }
    }
    return marked;
}
