/*
 * Builds a dialog that stacks an optional scaling note, the picture and the distance text, then
 * sizes itself around the picture and centres on the primary screen. The picture is shrunk only
 * when it exceeds the allowed share of the screen. Without a screen it keeps its size and the
 * dialog is not moved.
 */
#include "TopCommonWindows/SpotResultWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

SpotResultWindow::SpotResultWindow(const QImage &annotated, double distance, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("红蓝光点检测结果"));
    auto *layout = new QVBoxLayout(this);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect();
    QImage shown = annotated;
    const QSize fitted = screen ? fittedSize(annotated.size(), screenRect.size()) : annotated.size();
    if (fitted != annotated.size()) {
        shown = annotated.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        auto *note = new QLabel(tr("注：图像已缩放以适应屏幕显示"), this);
        note->setObjectName(QStringLiteral("scaleNote"));
        note->setAlignment(Qt::AlignCenter);
        note->setStyleSheet(QStringLiteral("color: gray; font-size: 10px;"));
        layout->addWidget(note);
    }

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imageLabel"));
    picture->setPixmap(QPixmap::fromImage(shown));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);

    auto *text = new QLabel(distanceText(distance), this);
    text->setObjectName(QStringLiteral("distanceLabel"));
    text->setAlignment(Qt::AlignCenter);
    QFont font = text->font();
    font.setPointSize(12);
    text->setFont(font);
    layout->addWidget(text);

    resize(shown.width() + 100, shown.height() + 150);
    // Also enlarges a dialog that came out smaller, so the geometry read below is final: a 200 by
    // 100 picture asks for 300 by 250 and gets 400 by 300.
    setMinimumSize(400, 300);
    if (screen) {
        QRect frame = geometry();
        frame.moveCenter(screenRect.center());
        move(frame.topLeft());
    }
}

QSize SpotResultWindow::fittedSize(const QSize &image, const QSize &screen)
{
    const double maxWidth = screenShare * screen.width();
    const double maxHeight = screenShare * screen.height();
    if (image.isEmpty() || (image.width() <= maxWidth && image.height() <= maxHeight))
        return image;
    // The tighter direction sets one factor for both. On a 1000 by 1000 screen the limit is 700
    // each way, so 1400 by 700 gets factor 0.5 and becomes 700 by 350.
    const double factor = std::min(maxWidth / image.width(), maxHeight / image.height());
    return QSize(int(image.width() * factor), int(image.height() * factor));
}

QString SpotResultWindow::distanceText(double distance)
{
    return tr("红蓝点间距: %1 像素").arg(distance, 0, 'f', 2);
}
