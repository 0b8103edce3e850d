#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>

class IResizable;
class QScreen;

// Derives one scale factor from the primary screen's available area and
// hands it to every registered widget.
class ScreenScaleManager : public QObject
{
    Q_OBJECT
public:
    static ScreenScaleManager *instance();

    void registerWidget(IResizable *widget);
    void unregisterWidget(IResizable *widget);

    double scaleFactor() const { return m_scaleFactor; }
    void calculateScaleFactor();

    // min(width / 1920, height / 1080), clamped to [0.6, 1.5].
    static double scaleFactorFor(const QSize &available);

public slots:
    void onScreenChanged();

private:
    ScreenScaleManager();

    QSet<IResizable *> m_widgets;
    double m_scaleFactor = 1.0;
    QPointer<QScreen> m_screen;
};
