/*
 * Holds one scale factor and passes it to a widget when it registers and again whenever
 * onScreenChanged() runs. The set keeps plain pointers, so a widget has to unregister before it is
 * destroyed.
 */
#include "ScreenScaleManager.h"
#include "IResizable.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

ScreenScaleManager *ScreenScaleManager::instance()
{
    static ScreenScaleManager manager;
    return &manager;
}

ScreenScaleManager::ScreenScaleManager()
{
    // Uses qGuiApp, so the first instance() call must come after the application object is made.
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenScaleManager::onScreenChanged);
    m_screen = QGuiApplication::primaryScreen();
    if (m_screen)
        connect(m_screen, &QScreen::geometryChanged, this, &ScreenScaleManager::onScreenChanged);
    calculateScaleFactor();
}

double ScreenScaleManager::scaleFactorFor(const QSize &available)
{
    // The tighter direction decides: 2560 x 1400 gives min(1.333, 1.296) = 1.296.
    const double factor = std::min(available.width() / 1920.0, available.height() / 1080.0);
    return std::clamp(factor, 0.6, 1.5);
}

void ScreenScaleManager::calculateScaleFactor()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    qDebug() << "当前屏幕分辨率：" << available;
    const double factor = scaleFactorFor(available.size());
    // The relative comparison is sound here because neither factor can be near zero.
    if (qFuzzyCompare(factor, m_scaleFactor))
        return;
    m_scaleFactor = factor;
    qDebug() << "ScreenScale: Scale updated to" << m_scaleFactor;
}

void ScreenScaleManager::registerWidget(IResizable *widget)
{
    if (!widget)
        return;
    m_widgets.insert(widget);
    widget->applyScale(m_scaleFactor);
}

void ScreenScaleManager::unregisterWidget(IResizable *widget)
{
    m_widgets.remove(widget);
}

void ScreenScaleManager::onScreenChanged()
{
    // Recalculated first, so that the loop hands out the new factor.
    calculateScaleFactor();
    for (IResizable *widget : std::as_const(m_widgets))
        widget->applyScale(m_scaleFactor);
}
