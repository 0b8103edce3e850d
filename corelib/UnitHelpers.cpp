#include "UnitHelpers.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::function<QSize()> &screenSizeProvider()
{
    static std::function<QSize()> provider;
    return provider;
}
} // namespace

double toSceneUnit(double mm)
{
    return mm * 50.0;
}

double toUserUnit(double sceneUnits)
{
    return sceneUnits / 50.0;
}

QSize screenSize()
{
    if (const auto &provider = screenSizeProvider())
        return provider();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void setScreenSizeProvider(std::function<QSize()> provider)
{
    screenSizeProvider() = std::move(provider);
}

bool pointLessByX(const QPointF &a, const QPointF &b)
{
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

bool pointLessByY(const QPointF &a, const QPointF &b)
{
    return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
}
