/*
 * Converts lengths between the user's unit and scene units, supplies the screen size and orders
 * points. Setting the unit name also refreshes an atomic flag, and both conversions read that flag
 * instead of the string. The screen size comes from the installed provider if there is one,
 * otherwise from Qt's primary screen.
 */
#include "UnitHelpers.h"

#include <QGuiApplication>
#include <QScreen>

#include <atomic>

namespace {
std::function<QSize()> &screenSizeProvider()
{
    // Built on first use, so a call made while other files' globals are still being constructed
    // finds it ready.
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

// Kept beside the name: the generators convert every point, and comparing
// the name each time cost more than the conversion itself.
std::atomic<bool> &millimetreUnit()
{
    static std::atomic<bool> mm{true};
    return mm;
}

bool millimetres()
{
    return millimetreUnit().load(std::memory_order_relaxed);
}
} // namespace

void setUnitName(const QString &name)
{
    currentUnitName() = name;
    millimetreUnit().store(name == QLatin1String("mm"), std::memory_order_relaxed);
}

QString unitName()
{
    return currentUnitName();
}

double toSceneUnit(double userUnits)
{
    // 1 mm gives 50 scene units; 1 inch gives 50 / 0.03937, about 1270.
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
