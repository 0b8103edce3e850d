#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One entry of the engraving page's laser-source box: the text shown and the
// number the slice item receives as its laser source (invalid: no data).
struct LaserSourceEntry
{
    QString text;
    QVariant data;
};

// Which laser sources the engraving page lists for the device's source types.
// Infrared-class sources (fibre, MOPA, UV) come first with data 1, the others
// after them with data 0; unknown types are left out.
class LaserSourceList
{
public:
    static QList<LaserSourceEntry> entries(const QList<int> &types);

    // An empty type list means no device answered; the page then still offers
    // fibre and blue light so the operator can prepare a job.
    static QList<LaserSourceEntry> fallbackEntries();
};
