#pragma once

#include "correctionwindow/ImageViewer.h"
#include "correctionwindow/VisualCorrection.h"
#include "settings/VisionValues.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include "TestWait.h"

#include "../correctionwindow/CorrectionWindowFixtures.h"
#include "../correctionwindow/ViewerInput.h"
#include "../visionbase/CircleSheets.h"

// Circle marks as the camera sees them: discs of radius 40 pixels. The
// detector finds the light core left inside a dark disc by the adaptive
// threshold, some 30 pixels across, which it expects of 4 mm circles at
// 4/30 mm per pixel.
constexpr float MarkRadius = 40.0f;
constexpr double MarkScale = 4.0 / 30.0;
constexpr int FrameTimeout = 20000;

inline std::vector<Dot> gridDots(int side, float spacing, cv::Point2f centre = {400, 300})
{
    std::vector<Dot> dots;
    const float first = -(side - 1) / 2.0f;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            dots.push_back({centre + cv::Point2f((first + c) * spacing, (first + r) * spacing), MarkRadius});
    return dots;
}

inline cv::Mat sheetOf(const std::vector<Dot> &dots)
{
    return drawSheet({800, 600}, dots);
}

template <typename T = QWidget> T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

inline void click(QWidget *window, const char *button)
{
    child<QPushButton>(window, button)->click();
}

inline void setEdit(QWidget *window, const QString &name, const QString &text)
{
    child<QLineEdit>(window, qPrintable(name))->setText(text);
}

inline QString editText(QWidget *window, const QString &name)
{
    return child<QLineEdit>(window, qPrintable(name))->text();
}

// Picks the points on the viewer by double clicks at their image positions
// and returns what the viewer recorded (view pixels round the positions).
inline QList<QPointF> pick(ImageViewer *view, const QList<QPointF> &points)
{
    for (const QPointF &point : points)
        doubleClick(view, view->imageToView(point));
    return view->getPoints();
}

// Nine typed points in mm: the 3 x 3 grid of a 100 mm field, slightly off.
inline void typeNinePoints(QWidget *window, double offset = 0.0)
{
    int k = 1;
    for (int r = -1; r <= 1; ++r)
        for (int c = -1; c <= 1; ++c, ++k) {
            setEdit(window, QStringLiteral("lineEdit_X%1").arg(k), QString::number(c * 50 + offset * k + 3.0));
            setEdit(window, QStringLiteral("lineEdit_Y%1").arg(k), QString::number(r * 50 - offset * k + 1.0));
        }
}

// Answers every message with its text kept, and every file request with
// what `file` gives; one object, since a newer Answers leaves the kind it
// does not answer to the real dialogs.
struct PromptLog
{
    explicit PromptLog(VisionPrompt::FileAnswer file)
        : answers(
              [this](QDialog *dialog) {
                  auto *label = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
                  texts << (label ? label->text() : QStringLiteral("<no tipLabel>"));
                  return int(QDialog::Rejected);
              },
              std::move(file))
    {
    }
    QStringList texts;
    VisionPrompt::Answers answers;
};
