#include "FieldTable.h"

#include "DeviceInfo/LaserSources.h"

#include <QTabBar>
#include <QTabWidget>

// The laser page's fields not in the device group: the first source's MOPA
// delays, and the second source's timing and pre-ionisation, each sent by
// the field itself once accepted. The tab is chosen with a click on its
// title, as the operator does.
namespace {

QLineEdit *laserField(FieldTableWindow &w, int tab, const QString &name)
{
    LaserSources *page = devicePage<LaserSources>(w, "actionLaser");
    if (!page)
        return nullptr;
    auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    if (tabs->currentIndex() != tab) {
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        if (tabs->currentIndex() != tab)
            return nullptr;
    }
    return page->findChild<QLineEdit *>(name);
}

FieldRow laserRow(int tab, const char *code, double low, double high, bool lowIncluded, const char *unit)
{
    const QString name = QStringLiteral("line_") + QLatin1String(code);
    FieldRow row{QStringLiteral("laser page"), name, low, high, lowIncluded, -1, QString::fromUtf8(unit)};
    row.open = [tab, name](FieldTableWindow &w) { return laserField(w, tab, name); };
    row.sentByJob = false;
    row.controllerHolds = settingSent({QLatin1String(code)});
    return row;
}

const FieldTable::Registration laserSource1Rows("LaserSource1", [](std::vector<FieldRow> &rows) {
    const double longestDelay = 999999;
    // MOPA parameters of the first source.
    rows.push_back(laserRow(0, "FLP0", 0, longestDelay, true, "μs"));
    rows.push_back(laserRow(0, "FLP1", 0, 999, true, "ms"));

    // The second source's timing, as the command table holds it for every
    // source.
    rows.push_back(laserRow(1, "L201", 0, 100000, false, "mm/s"));
    rows.push_back(laserRow(1, "L203", 1, 2000, true, "kHz"));
    // Whole ns the controller's pulse table holds in ten bits.
    FieldRow pulse = laserRow(1, "L204", 1, 1023, true, "ns");
    pulse.decimals = 0;
    pulse.alsoRefused = {QStringLiteral("1024"), QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("12.5")};
    rows.push_back(pulse);
    rows.push_back(laserRow(1, "L205", 0, longestDelay, true, "μs"));
    rows.push_back(laserRow(1, "L206", 0, longestDelay, true, "μs"));
    rows.push_back(laserRow(1, "L208", 0, longestDelay, true, "μs"));
    FieldRow onDelay = laserRow(1, "L209", -longestDelay, longestDelay, true, "μs");
    onDelay.inside = 120.5;
    rows.push_back(onDelay);
    rows.push_back(laserRow(1, "L210", 0, longestDelay, true, "μs"));

    // The pre-ionisation frequency and power have no unit or range the
    // controller names: any plain decimal number goes out as typed, and
    // only that.
    const double anyNumber = 1e15;
    for (const char *code : {"BLP1", "BLP2"}) {
        FieldRow row = laserRow(1, code, -anyNumber, anyNumber, true, "");
        row.inside = 5.25;
        rows.push_back(row);
    }
});

} // namespace
