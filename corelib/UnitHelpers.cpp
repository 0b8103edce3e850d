#include "UnitHelpers.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::function<QSize()> &screenSizeProvider()
{
    static std::function<QSize()> provider;
    return provider;
}

// Inches per millimetre, to five places.
constexpr double InchPerMillimetre = 0.03937;

QString &currentUnitName()
{
    static QString name = QStringLiteral("mm");
    return name;
}

bool millimetres()
{
    return currentUnitName() == QLatin1String("mm");
}
} // namespace

void setUnitName(const QString &name)
{
    currentUnitName() = name;
}

QString unitName()
{
    return currentUnitName();
}

double toSceneUnit(double userUnits)
{
    return millimetres() ? userUnits * 50.0 : userUnits * 50.0 / InchPerMillimetre;
}

double toUserUnit(double sceneUnits)
{
    return millimetres() ? sceneUnits / 50.0 : sceneUnits * InchPerMillimetre / 50.0;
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
