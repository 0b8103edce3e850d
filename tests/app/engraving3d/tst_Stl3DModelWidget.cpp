#include "EngravingFixture.h"

#include "GeneralWidget/Prompt.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/ReliefOrderPanel.h"
#include "stl3D/Stl3DModelForm.h"
#include "NumberField.h"
#include "stl3D/stl3DModelWidget.h"
#include "view/ModelDisplayer.h"
#include "window/Domain.h"
#include "window/ModelPrompt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QStandardPaths>
#include "TestWait.h"

#include "BrokenFiles.h"
#include "TestRegistry.h"

#include <cmath>
#include <memory>

namespace {

template<typename T>
T *child(QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// Types into a spin box or line edit as the operator does, ending with Enter.
void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    if (auto *box = qobject_cast<QAbstractSpinBox *>(field))
        box->selectAll();
    else
        qobject_cast<QLineEdit *>(field)->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QString describeSources(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i);
        out << box->itemText(i) + QLatin1Char('=') + (data.isValid() ? data.toString() : QStringLiteral("-"));
    }
    return out.join(QLatin1Char(' '));
}

QString sizes(stl3DModelWidget &page)
{
    QStringList out;
    for (const char *name : {"doubleSpinBox_ModelXSize", "doubleSpinBox_ModelYSize", "doubleSpinBox_ModelZSize"})
        out << child<QLineEdit>(&page, QLatin1String(name))->text();
    return out.join(QLatin1Char(' '));
}

// The messages logged while it lives.
class Messages
{
public:
    Messages()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&Messages::handler);
    }
    ~Messages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines;

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_current)
            s_current->lines << message;
    }
    QtMessageHandler m_previous;
    static inline Messages *s_current = nullptr;
};

bool redDominated(QRgb c)
{
    return qRed(c) > 120 && qRed(c) > 2 * qGreen(c) && qRed(c) > 2 * qBlue(c);
}

int redPixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += redDominated(picture.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

// The engraving page over a real 3D view, with fixture models written by the
// cases and the registry entries the main window would make.
class TestStl3DModelWidget : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EngravingRegistry> m_registry;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Opens the file through the page's own dialog button.
    static QList<Prompt::Request> open(stl3DModelWidget &page, const QString &file)
    {
        Prompt::Answers answers({file});
        child<QPushButton>(&page, "openReliefFileBtn")->click();
        return answers.requests();
    }

    // The view's picture once it draws; null image when it never does.
    static QImage viewPicture(stl3DModelWidget &page)
    {
        auto *view = qobject_cast<ModelDisplayer *>(page.domain()->centralWidget());
        if (!view || !TestWait::until([view] { return view->isReady(); }))
            return {};
        return view->grabFramebuffer();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_registry = std::make_unique<EngravingRegistry>(path(QStringLiteral("SystemSeting.ini")));
    }

    void cleanup()
    {
        m_registry.reset();
        m_dir.reset();
    }

    // The form alone: its boxes hold their ranges and decimals whatever the
    // page writes into them.
    void formBoxesKeepRanges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("step");
        QTest::newRow("crystal size") << "doubleSpinBox_CrystalZSize" << 0.0 << 500.0 << 3 << 1.0;
    }
    void formBoxesKeepRanges()
    {
        QFETCH(QString, name);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(double, step);
        QWidget host;
        Stl3DModelForm form;
        form.setupUi(&host);
        auto *box = child<QDoubleSpinBox>(&host, name);
        QCOMPARE(box->decimals(), decimals);
        QCOMPARE(box->singleStep(), step);
        box->setValue(maximum * 10 + 1);
        QCOMPARE(box->value(), maximum);
        box->setValue(minimum - 1000);
        QCOMPARE(box->value(), minimum);
        // A value finer than the decimals is rounded to them.
        const double unit = std::pow(10.0, -decimals);
        box->setValue(minimum + unit + unit * 0.4);
        QCOMPARE(box->text(), QString::number(minimum + unit, 'f', decimals));
    }

    void freshFormShowsItsDefaults()
    {
        QWidget host;
        Stl3DModelForm form;
        form.setupUi(&host);
        QCOMPARE(host.objectName(), QStringLiteral("stl3DModelWidget"));
        QCOMPARE(form.lineEdit_ZaxisHeight->text(), QStringLiteral("1"));
        QCOMPARE((QStringList{form.lineEdit_frequency->text(), form.lineEdit_power->text(),
                              form.lineEdit_dotDelay->text()}),
                 (QStringList{"30", "60", "120"}));
        QCOMPARE((QList<int>{form.frequency_Slider->value(), form.power_Slider->value(), form.dotDelay_Slider->value()}),
                 (QList<int>{30, 60, 120}));
        QCOMPARE(form.doubleSpinBox_ScaleModel->value(), 1.0);
        QCOMPARE(form.doubleSpinBox_refractiveIndex->value(), 0.65);
        QCOMPARE(form.comboBox_LayserSource->count(), 0);
        QCOMPARE(form.stackedWidget->currentIndex(), 0);
        // The order panel's page is an empty box without margins.
        QCOMPARE(form.page_2->layout()->count(), 0);
        QCOMPARE(form.page_2->layout()->contentsMargins(), QMargins());
    }

    void pageStartState()
    {
        stl3DModelWidget page;
        QCOMPARE(page.windowTitle(), QStringLiteral("3D内雕"));
        QCOMPARE(page.windowModality(), Qt::ApplicationModal);
        QStringList shown;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *engraving = child<QWidget>(&page, "page");
        for (QWidget *w : engraving->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The section rules are plain frames.
            if (w->isVisible() && w->metaObject() != &QFrame::staticMetaObject)
                shown << w->objectName();
        }
        shown.sort();
        QStringList expected{"label", "lineEdit_ReliefFile", "openReliefFileBtn", "label_37",
                             "comboBox_LayserSource", "label_2", "lineEdit_ZaxisHeight", "upwardBtn",
                             "downwardBtn", "checkBox_ReturnOldPos", "label_19", "doubleSpinBox_skewX",
                             "doubleSpinBox_skewY", "doubleSpinBox_skewZ", "label_20", "doubleSpinBox_ScaleModel",
                             "label_21", "doubleSpinBox_ModelXSize", "doubleSpinBox_ModelYSize",
                             "doubleSpinBox_ModelZSize", "label_12", "label_23", "doubleSpinBox_refractiveIndex",
                             "label_7", "label_11", "doubleSpinBox_CrystalXSize", "doubleSpinBox_CrystalYSize",
                             "doubleSpinBox_CrystalZSize", "label_6", "checkBox_hideCrystal", "label_5", "label_9",
                             "label_8", "label_22", "frequency_Slider", "lineEdit_frequency", "power_Slider",
                             "lineEdit_power", "dotDelay_Slider", "lineEdit_dotDelay", "previewBtn", "markBtn",
                             "stopBtn"};
        expected.sort();
        QCOMPARE(shown, expected);
        // Kept for a person to look at: the settings column as it opens.
        page.grab().save(QStringLiteral(TEST_SHOT_DIR "/engraving-page.png"));
        // The runs' buttons work; returning to the old position is not offered.
        for (const char *name : {"previewBtn", "markBtn", "stopBtn", "upwardBtn", "downwardBtn"})
            QVERIFY2(child<QWidget>(&page, QLatin1String(name))->isEnabled(), name);
        QVERIFY(!child<QWidget>(&page, "checkBox_ReturnOldPos")->isEnabled());
        QVERIFY(child<QPushButton>(&page, "openReliefFileBtn")->isEnabled());
        QVERIFY(page.operationBar()->isHidden());
        QCOMPARE(child<QLineEdit>(&page, "lineEdit_power")->placeholderText(), QStringLiteral("%"));
        // Of the value boxes the operator cannot see, none feeds the view or
        // a job: the extraction's own values are the generator's, and the
        // model turns by the tool bar alone.
        QStringList hidden;
        for (QWidget *w : engraving->findChildren<QWidget *>()) {
            if (!w->isVisible() && (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<NumberField *>(w)))
                hidden << w->objectName();
        }
        hidden.sort();
        QCOMPARE(hidden, (QStringList{"doubleSpinBox_XYMaxSpacing", "doubleSpinBox_XYSpacing", "doubleSpinBox_ZSpacing",
                                      "doubleSpinBox_axisDepth", "doubleSpinBox_correctDepth", "spinBox_markNumber",
                                      "spinBox_plieNumber"}));
    }

    void laserSourcesFollowTheDevice_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("loggedEmpty");
        QTest::newRow("infrared kinds first") << 0x903 << "光纤=1 MOPA=1 蓝光=0 UV1(紫外)=0" << false;
        QTest::newRow("every kind")
            << 0xF07 << "光纤=1 MOPA=1 UV(紫外)=1 蓝光=0 CO2(二氧化碳)=0 外部光源=0 UV1(紫外)=0" << false;
        QTest::newRow("no source offers two without data") << 0 << "光纤=- 蓝光=-" << true;
    }
    void laserSourcesFollowTheDevice()
    {
        QFETCH(int, bits);
        QFETCH(QString, expected);
        QFETCH(bool, loggedEmpty);
        stl3DModelWidget page;
        auto *box = child<QComboBox>(&page, "comboBox_LayserSource");
        m_registry->setLaserTypes(bits);
        Messages messages;
        page.initLaserSource();
        QCOMPARE(describeSources(box), expected);
        QCOMPARE(messages.lines.contains(QStringLiteral("当前光源为空")), loggedEmpty);
    }

    void sizeTypedOnOneAxisScalesAll_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("X 20") << "doubleSpinBox_ModelXSize" << "20" << "2.000" << "20.000 10.000 4.000";
        QTest::newRow("Y 2.5") << "doubleSpinBox_ModelYSize" << "2.5" << "0.500" << "5.000 2.500 1.000";
        QTest::newRow("Z 6") << "doubleSpinBox_ModelZSize" << "6" << "3.000" << "30.000 15.000 6.000";
        QTest::newRow("scale box 1.5") << "doubleSpinBox_ScaleModel" << "1.5" << "1.500" << "15.000 7.500 3.000";
    }
    void sizeTypedOnOneAxisScalesAll()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, scale);
        QFETCH(QString, expected);
        stl3DModelWidget page;
        const QString model = EngravingModels::writeBox(path(QStringLiteral("box.stl")), 10, 5, 2);
        open(page, model);
        QVERIFY(page.modelLoaded());
        QCOMPARE(child<QLineEdit>(&page, "lineEdit_ReliefFile")->text(), model);
        QCOMPARE(sizes(page), QStringLiteral("10.000 5.000 2.000"));
        QCOMPARE(page.domain()->getCrystalSize(), QVector3D(10, 5, 2));
        QCOMPARE(child<QDoubleSpinBox>(&page, "doubleSpinBox_CrystalYSize")->value(), 5.0);

        typeInto(child<QLineEdit>(&page, box), typed);

        QCOMPARE(child<QLineEdit>(&page, "doubleSpinBox_ScaleModel")->text(), scale);
        QCOMPARE(sizes(page), expected);
    }

    // The embedded view's menu is hidden, and with it the shortcuts of its
    // slicing and snapshot dialogs: neither is offered on this page, the
    // extraction takes the page's own values.
    void viewOffersNoSlicingOrSnapshotDialog()
    {
        stl3DModelWidget page;
        page.show();
        open(page, EngravingModels::writeBox(path(QStringLiteral("box.stl")), 10, 5, 2));
        QVERIFY(page.modelLoaded());
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QAction *slicing = page.domain()->findChild<QAction *>("actionContoursExtraction");
        QAction *snapshot = page.domain()->findChild<QAction *>("actionSaveAs");
        QVERIFY(slicing && snapshot && slicing->isEnabled() && snapshot->isEnabled());
        QVERIFY(page.domain()->menuBar()->isHidden());
        QWidget *view = page.domain()->centralWidget();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_C, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        QApplication::processEvents();
        for (QDialog *dialog : page.domain()->findChildren<QDialog *>())
            QVERIFY2(!dialog->isVisible(), dialog->metaObject()->className());
        // Triggered directly, the same action does open its dialog.
        slicing->trigger();
        QDialog *opened = nullptr;
        for (QDialog *dialog : page.domain()->findChildren<QDialog *>())
            opened = dialog->isVisible() ? dialog : opened;
        QVERIFY(opened);
        opened->close();
    }

    // The crystal boxes only draw the frame round the model in the view (no
    // job reads them), so they stay spin boxes; they read the program's
    // language: a French comma is a decimal comma.
    void crystalBoxesReadTheLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        stl3DModelWidget page;
        open(page, EngravingModels::writeBox(path(QStringLiteral("box.stl")), 10, 5, 2));
        QVERIFY(page.modelLoaded());
        auto *x = child<QDoubleSpinBox>(&page, "doubleSpinBox_CrystalXSize");
        QCOMPARE(x->text(), QStringLiteral("10,000"));
        typeInto(x, QStringLiteral("12,5"));
        QCOMPARE(x->value(), 12.5);
        QCOMPARE(page.domain()->getCrystalSize(), QVector3D(12.5f, 5, 2));
    }

    // An accepted value moves the slider to its whole part and stays in the
    // field as typed; a refused one leaves field and slider as they were,
    // after a box that names the field and its range.
    void laserFieldsDriveSliders_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::newRow("power in whole percent")
            << "lineEdit_power" << "power_Slider" << "45.7" << 60 << "60"
            << QStringLiteral("功率：“45.7”必须是整数（允许范围 0 … 100 %）");
        QTest::newRow("letters") << "lineEdit_power" << "power_Slider" << "abc" << 60 << "60"
                                 << QStringLiteral("功率：“abc”不是数字（允许范围 0 … 100 %）");
        const QString power = QStringLiteral("功率：“150”不在允许范围 0 … 100 % 内");
        const QString frequency = QStringLiteral("频率：“%1”不在允许范围 1 … 2000 kHz 内");
        QTest::newRow("power above the range") << "lineEdit_power" << "power_Slider" << "150" << 60 << "60" << power;
        QTest::newRow("frequency above the range")
            << "lineEdit_frequency" << "frequency_Slider" << "5000" << 30 << "30" << frequency.arg("5000");
        QTest::newRow("frequency below the range")
            << "lineEdit_frequency" << "frequency_Slider" << "0" << 30 << "30" << frequency.arg("0");
        QTest::newRow("fraction past the top")
            << "lineEdit_frequency" << "frequency_Slider" << "2000.5" << 30 << "30" << frequency.arg("2000.5");
        QTest::newRow("frequency with a fraction")
            << "lineEdit_frequency" << "frequency_Slider" << "45.5" << 45 << "45.5" << QString();
        QTest::newRow("dot delay") << "lineEdit_dotDelay" << "dotDelay_Slider" << "1500" << 1500 << "1500" << QString();
    }
    void laserFieldsDriveSliders()
    {
        QFETCH(QString, field);
        QFETCH(QString, slider);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        stl3DModelWidget page;
        auto *edit = child<QLineEdit>(&page, field);
        Prompt::Answers answers({QMessageBox::Ok});
        typeInto(edit, typed);
        if (refusal.isEmpty()) {
            QCOMPARE(answers.requests().size(), 0);
        } else {
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().text, refusal);
        }
        QCOMPARE(child<QSlider>(&page, slider)->value(), value);
        QCOMPARE(edit->text(), shown);

        child<QSlider>(&page, slider)->setValue(7);
        QCOMPARE(edit->text(), QStringLiteral("7"));
    }

    void doubleClickNearTheTopTogglesMaximised_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("top edge") << 0 << true;
        QTest::newRow("last line of the band") << 50 << true;
        QTest::newRow("below the band") << 51 << false;
    }
    void doubleClickNearTheTopTogglesMaximised()
    {
        QFETCH(int, y);
        QFETCH(bool, toggles);
        stl3DModelWidget page;
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto doubleClick = [&page, y] {
            QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(300, y), page.mapToGlobal(QPointF(300, y)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&page, &event);
        };
        doubleClick();
        QCOMPARE(page.isMaximized(), toggles);
        doubleClick();
        QVERIFY(!page.isMaximized());
    }

    void modelFolderIsRemembered()
    {
        stl3DModelWidget page;
        QDir(m_dir->path()).mkpath(QStringLiteral("models"));
        const QString model = EngravingModels::writeBox(path(QStringLiteral("models/box.stl")), 1, 1, 1);

        // Nothing stored yet: the dialog starts in the program's data folder.
        const QList<Prompt::Request> first = open(page, model);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.at(0).title, QStringLiteral("打开3D文件"));
        QCOMPARE(first.at(0).filter, QStringLiteral("3D模型文件 (*.stl *.obj *.glb *.ply);;所有文件 (*)"));
        QCOMPARE(first.at(0).text, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));

        // Cancelled: nothing changes, and the next dialog starts beside the model.
        const QList<Prompt::Request> second = open(page, QString());
        QCOMPARE(second.at(0).text, path(QStringLiteral("models")));
        QCOMPARE(child<QLineEdit>(&page, "lineEdit_ReliefFile")->text(), model);
        QCOMPARE(ConfigSettings(path(QStringLiteral("SystemSeting.ini"))).value("System", "Engraving3D").toString(),
                 path(QStringLiteral("models")));

        // A stored folder that went away is not offered.
        QDir(path(QStringLiteral("models"))).removeRecursively();
        QCOMPARE(open(page, QString()).at(0).text,
                 QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    }

    // A file the view cannot read, or a model no scale of the page can
    // make markable, is refused naming the file and the reason, and leaves
    // the page on the model it had.
    void unreadableModelKeepsThePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // how the reason begins
        QTest::newRow("a note named .obj") << "note.obj" << QByteArray("This is a note about a model, not a model.\n")
                                           << QStringLiteral("Assimp加载失败: ");
        QTest::newRow("three corners on one point")
            << "point.stl" << BrokenFiles::stl({"1 1 1", "1 1 1", "1 1 1"})
            << QStringLiteral("模型没有尺寸：所有顶点都在同一点上");
        QTest::newRow("coordinates up to 1e38")
            << "far.stl" << BrokenFiles::stl({"0 0 0", "1e38 0 0", "0 1e38 1e38"})
            << QStringLiteral("模型最长边 1e+38 mm，按最小比例 0.001 缩放后仍有 1e+35 mm，超出了打标数据最多能表示的 ");
    }
    void unreadableModelKeepsThePage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        stl3DModelWidget page;
        const QString model = EngravingModels::writeBox(path(QStringLiteral("box.stl")), 10, 5, 2);
        open(page, model);
        QFile broken(path(name));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(bytes);
        broken.close();
        QStringList boxes;
        ModelPrompt::Answers answers([&boxes](QDialog *dialog) {
            if (auto *message = qobject_cast<QMessageBox *>(dialog))
                boxes << message->text();
            return int(QMessageBox::Ok);
        });

        open(page, broken.fileName());

        QCOMPARE(boxes.size(), 1);
        const QString told = QStringLiteral("无法打开模型文件 %1：").arg(name) + reason;
        QVERIFY2(boxes.first().startsWith(told), qPrintable(boxes.first()));
        QCOMPARE(child<QLineEdit>(&page, "lineEdit_ReliefFile")->text(), model);
        QCOMPARE(sizes(page), QStringLiteral("10.000 5.000 2.000"));
        QCOMPARE(page.domain()->getCrystalSize(), QVector3D(10, 5, 2));
    }

    // The tool bar's offsets add to the translation boxes: moving by the bar
    // draws the model where typing the sum into the box draws it.
    void toolBarMoveAddsToTheBoxes_data()
    {
        QTest::addColumn<int>("axis");
        QTest::newRow("X") << 0;
        QTest::newRow("Y") << 1;
        QTest::newRow("Z") << 2;
    }
    void toolBarMoveAddsToTheBoxes()
    {
        QFETCH(int, axis);
        const QString boxes[] = {"doubleSpinBox_skewX", "doubleSpinBox_skewY", "doubleSpinBox_skewZ"};
        stl3DModelWidget page;
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        open(page, EngravingModels::writeRedCube(QDir(m_dir->path()), 20));
        auto *box = child<QLineEdit>(&page, boxes[axis]);
        typeInto(box, QStringLiteral("0.5"));
        const QImage atHalf = viewPicture(page);
        QVERIFY(!atHalf.isNull());

        Quick3DOperationBar *bar = page.operationBar();
        bar->findChildren<QGroupBox *>().value(0)->findChildren<QRadioButton *>().value(axis)->setChecked(true);
        bar->findChild<QLineEdit *>()->setText(QStringLiteral("1"));
        child<QPushButton>(bar, "moveBtn")->click();
        const QImage moved = viewPicture(page);
        QVERIFY(moved != atHalf);
        QCOMPARE(bar->getModelOffset().at(axis), 1);

        // Typing into a box starts the bar's offsets afresh.
        typeInto(box, QStringLiteral("1.5"));
        QCOMPARE(bar->getModelOffset(), (QList<int>{0, 0, 0}));
        QCOMPARE(viewPicture(page), moved);
    }

    void quarterTurnsFollowTheBar_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("about X") << 1;
        QTest::newRow("about Y") << 2;
        QTest::newRow("about Z") << 3;
    }
    // A turn and the opposite turn bring the picture back; the turn alone
    // changes it.
    void quarterTurnsFollowTheBar()
    {
        QFETCH(int, direction);
        stl3DModelWidget page;
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // A box longer on one axis looks different after any quarter turn.
        open(page, EngravingModels::writeBox(path(QStringLiteral("bar.stl")), 60, 30, 10));
        const QImage before = viewPicture(page);
        QVERIFY(!before.isNull());
        page.modelrotate(direction, 90);
        QVERIFY(viewPicture(page) != before);
        page.modelrotate(direction, -90);
        QCOMPARE(viewPicture(page), before);
    }

    // The bar's view buttons turn the page's view; the sizes stay those of
    // the model at the page's scale.
    void viewButtonsTurnTheView()
    {
        stl3DModelWidget page;
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        open(page, EngravingModels::writeBox(path(QStringLiteral("bar.stl")), 60, 30, 10));
        typeInto(child<QLineEdit>(&page, "doubleSpinBox_ScaleModel"), QStringLiteral("0.5"));
        const QImage top = viewPicture(page);
        QVERIFY(!top.isNull());
        Quick3DOperationBar *bar = page.operationBar();

        Messages messages;
        child<QPushButton>(bar, "View3DLeftBtn")->click();
        QVERIFY(viewPicture(page) != top);
        QCOMPARE(bar->getCurrentDirection(), 2);
        QCOMPARE(messages.lines.count(QStringLiteral("视角变换，更新模型尺寸")), 1);
        QCOMPARE(sizes(page), QStringLiteral("30.000 15.000 5.000"));

        child<QPushButton>(bar, "View3DTopBtn")->click();
        QCOMPARE(viewPicture(page), top);
    }

    // The page as the operator sees it after opening a model: the model in
    // the view, the tool bar over the view's top centre, and the move panel
    // under the bar. VELTRANE_GRAB_DIR=<dir> keeps the picture.
    void openedModelIsSeenWithItsToolBar()
    {
        stl3DModelWidget page;
        page.setGeometry(40, 40, 1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        open(page, EngravingModels::writeRedCube(QDir(m_dir->path()), 20));
        QVERIFY(!viewPicture(page).isNull());

        Quick3DOperationBar *bar = page.operationBar();
        QVERIFY(bar->isVisible());
        Domain *view = page.domain();
        const QPoint viewTopLeft = view->mapToGlobal(QPoint(0, 0));
        const QPoint barTopLeft = bar->mapToGlobal(QPoint(0, 0));
        QCOMPARE(barTopLeft, viewTopLeft + QPoint(view->width() / 2 - 200, 40));
        QVERIFY(QRect(viewTopLeft, view->size()).contains(QRect(barTopLeft, bar->size())));
        QCOMPARE(bar->getViewDirection(), 5);

        child<QPushButton>(bar, "View3DMoveBtn")->click();
        QWidget *panel = bar->findChildren<QGroupBox *>().value(0)->parentWidget();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->mapToGlobal(QPoint(0, 0)), barTopLeft + QPoint(bar->width() / 2 - 211, 40));

        // The bar and its panel are children over the view: the page's
        // picture holds them, and beside the panel the view shows through.
        QImage shot = page.grab().toImage();
        const QString grabDir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!grabDir.isEmpty())
            shot.save(grabDir + QStringLiteral("/engraving-page.png"));
        const QRect viewArea(view->mapTo(&page, QPoint(0, 0)), view->size());
        QVERIFY2(redPixels(shot.copy(viewArea)) > 2000, qPrintable(QString::number(redPixels(shot.copy(viewArea)))));
        QCOMPARE(redPixels(shot) , redPixels(shot.copy(viewArea)));
        const QPoint beside(bar->width() - 20, 150);
        QVERIFY(!bar->mask().contains(beside));
        auto *gl = qobject_cast<ModelDisplayer *>(view->centralWidget());
        QVERIFY(gl);
        QCOMPARE(shot.pixelColor(bar->mapTo(&page, beside)),
                 viewPicture(page).pixelColor(gl->mapFrom(&page, bar->mapTo(&page, beside))));
        QVERIFY(shot.pixelColor(bar->mapTo(&page, QPoint(2, 2))) == QColor(Qt::white));

        // Hidden with the page, back with it as the operator left it.
        page.hide();
        QVERIFY(bar->isHidden());
        QVERIFY(panel->isHidden());
        page.show();
        QVERIFY(bar->isVisible());
        QVERIFY(panel->isVisible());
        page.close();
        QVERIFY(bar->isHidden());
    }

    // The view decides which way a mark slices. The page names it under the
    // view; a drag meant only to look around is shown as a tilted slicing,
    // a preset button puts it straight again, and the bar with its presets
    // is there each time the page is opened again.
    void pageShowsTheOrientationAMarkUses()
    {
        stl3DModelWidget page;
        page.setGeometry(40, 40, 1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        open(page, EngravingModels::writeRedCube(QDir(m_dir->path()), 20));
        auto *label = child<QLabel>(&page, "label_markOrientation");
        QVERIFY(label->isVisible());
        // A line across the foot of the view, wide enough to be read.
        const QRect viewArea(page.domain()->mapTo(&page, QPoint(0, 0)), page.domain()->size());
        const QRect labelArea(label->mapTo(&page, QPoint(0, 0)), label->size());
        QCOMPARE(labelArea.width(), viewArea.width());
        QCOMPARE(labelArea.top(), viewArea.bottom() + 1);
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) < labelArea.width());
        QCOMPARE(label->text(), QStringLiteral("标刻方向：上视图"));
        QCOMPARE(page.markOrientationText(), label->text());

        auto *view = qobject_cast<ModelDisplayer *>(page.domain()->centralWidget());
        QVERIFY(view);
        Quick3DOperationBar *bar = page.operationBar();
        child<QPushButton>(bar, "View3DTopBtn")->click();
        const QImage straight = viewPicture(page);
        const QPoint centre = view->rect().center();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseMove(view, centre + QPoint(5, 0));
        QTest::mouseMove(view, centre + QPoint(80, 40));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, centre + QPoint(80, 40));
        QVERIFY(viewPicture(page) != straight);
        QVERIFY2(label->text().contains(QStringLiteral("拖动")), qPrintable(label->text()));

        child<QPushButton>(bar, "View3DLeftBtn")->click();
        QCOMPARE(label->text(), QStringLiteral("标刻方向：左视图"));
        child<QPushButton>(bar, "View3DTopBtn")->click();
        QCOMPARE(label->text(), QStringLiteral("标刻方向：上视图"));
        QCOMPARE(viewPicture(page), straight);

        // Closed and opened again, as the main window's 3D button does.
        page.close();
        QVERIFY(bar->isHidden());
        page.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(bar->isVisible());
        const QPoint viewTopLeft = page.domain()->mapToGlobal(QPoint(0, 0));
        QTRY_COMPARE(bar->mapToGlobal(QPoint(0, 0)), viewTopLeft + QPoint(page.domain()->width() / 2 - 200, 40));
        QVERIFY(child<QPushButton>(bar, "View3DTopBtn")->isVisible());
        QCOMPARE(label->text(), QStringLiteral("标刻方向：上视图"));
    }

    void orderPanelGoesOnTheSecondPage()
    {
        stl3DModelWidget page;
        auto *stack = child<QStackedWidget>(&page, "stackedWidget");
        auto *panel = stack->widget(1)->findChild<ReliefOrderPanel *>();
        QVERIFY(panel);
        QCOMPARE(panel->parentWidget(), stack->widget(1));
        child<QPushButton>(&page, "ImgToRefileBtn")->click();
        QCOMPARE(stack->currentIndex(), 1);
        // The panel's own button leads back to the engraving page.
        child<QPushButton>(panel, "Engraving3DBtn")->click();
        QCOMPARE(stack->currentIndex(), 0);
    }
};

VELTRANE_TEST(TestStl3DModelWidget)
#include "tst_Stl3DModelWidget.moc"
