#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "GeneralWidget/MaterialDepot/MergeDepotWidget.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/ExportMaterialTestingWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include "TestWait.h"
#include <QTranslator>

#include <memory>

#include "MaterialFixture.h"
#include "TestRegistry.h"

namespace {

// One of the program's catalogues installed while it lives; none for the
// source language.
class CatalogueInUse
{
public:
    explicit CatalogueInUse(const QString &name)
    {
        if (name.isEmpty())
            return;
        m_translator = std::make_unique<QTranslator>();
        QVERIFY2(m_translator->load(QStringLiteral(":/image/Language/") + name), qPrintable(name));
        QCoreApplication::installTranslator(m_translator.get());
    }
    ~CatalogueInUse()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

void addCatalogueRows()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("Chinese") << QString();
    for (const char *name : {"en", "pt", "es", "fr", "jp", "de", "it"})
        QTest::newRow(name) << QStringLiteral("Language_%1.qm").arg(QLatin1String(name));
}

} // namespace

// Texts of the material pages as the operator reads them in each language.
class TestMaterialTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        MaterialFixture::resetDataRoot();
    }

    // The cancel buttons of the three dialogs say so in English (their
    // source text is the misspelt "Cancle").
    void cancelButtonsReadCancel()
    {
        CatalogueInUse english(QStringLiteral("Language_en.qm"));
        CuttingSettingsWidget cutting;
        MergeDepotWidget merge;
        ExportMaterialTestingWidget exchange;
        QCOMPARE(cutting.findChild<QPushButton *>("CancleBtn")->text(), QStringLiteral("Cancel"));
        QCOMPARE(merge.findChild<QPushButton *>("cancelBtn")->text(), QStringLiteral("Cancel"));
        QCOMPARE(exchange.findChild<QPushButton *>("CancleBtn")->text(), QStringLiteral("Cancel"));
    }

    // The layer table's light-source column shows every source name whole,
    // with the room the style leaves beside a cell's text.
    void layerTableShowsWholeSourceNames_data() { addCatalogueRows(); }
    void layerTableShowsWholeSourceNames()
    {
        QFETCH(QString, catalogue);
        CatalogueInUse language(catalogue);
        MaterialParWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *table = window.findChild<QTableWidget *>("tableWidget");
        QVERIFY(table);
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const int room = table->columnWidth(5) - 2 * margin;
        const QFontMetrics metrics(table->font());
        for (int id : {0, 1, 2, 3, 4, 5, 7}) {
            const QString name = LayerFiles::sourceName(id);
            QVERIFY2(metrics.horizontalAdvance(name) <= room,
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(name).arg(metrics.horizontalAdvance(name)).arg(room)));
        }
        const QString header = table->horizontalHeaderItem(5)->text();
        QVERIFY2(QFontMetrics(table->horizontalHeader()->font()).horizontalAdvance(header) <= room, qPrintable(header));
        // The rows show the same names.
        QCOMPARE(table->item(0, 5)->text(), LayerFiles::sourceName(1));
    }
};

VELTRANE_TEST(TestMaterialTexts)
#include "tst_MaterialTexts.moc"
