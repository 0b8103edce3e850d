#pragma once

#include "ExchangeFixture.h"

#include <QColor>
#include <QList>
#include <QObject>

class QGraphicsItem;
class QWidget;

// Stands in for the marking tip dialog the page reaches by name: a test
// presses its mark button or ends its job.
class MarkTipStandIn : public QObject
{
    Q_OBJECT
signals:
    void markSignal();
    void confirmBtnClicked();
};

// The exchange fixture with the tip stand-in registered ahead of it and the
// layer colours the layer window installs (layer n drawn in entry n - 1).
class MaterialTestFixture
{
public:
    static MaterialTestFixture &instance();

    // Link closed, device state and run flags cleared, the laser sources of
    // every kind offered, the reversed preview off.
    void reset();
    // The command link up and the controller named as the given model,
    // reporting the galvo scales of its first lens.
    bool connectAs(const QString &model);

    ExchangeFixture &exchange;
    MarkTipStandIn *tip = nullptr;

    static QList<QColor> layerColours();

private:
    MaterialTestFixture();
};

// A named child of the page or window; fails the test when missing.
template<typename T>
T *childNamed(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Keeps a picture under VELTRANE_GRAB_DIR when that is set.
void keepPicture(QWidget *widget, const QString &name);
