/*
 * Builds and runs the settings page for two field lenses: work range, distortion, scale and offset
 * fields on the left, test marks, camera correction and parameter files on the right. Values live
 * in CommonApi::GlobaDevParam under "$code" keys; the fields show them, and DeviceParamFields
 * carries edits to the controller. The active lens is "fm" in DeviceStatusMap, which switchLens
 * writes before it refreshes whatever depends on the lens. Object names tie widgets to parameter
 * codes and to their on_... slots, so the constructor creates and fills the widgets first and
 * connects the slots by name near its end.
 */
#include "AreaMirrorCorrect.h"

#include "CommonPropertyBar/JobChecks.h"

#include "Device/CommandGate.h"
#include "Device/CommandTable.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "Device/PowerMapping.h"
#include "Device/RegisteredComponents.h"
#include "DeviceInfo/BoolSignalRelay.h"
#include "DeviceInfo/CalMirrorRotia.h"
#include "DeviceInfo/CameraParamMapping.h"
#include "DeviceInfo/CameraParamQueue.h"
#include "DeviceInfo/ControlStateFile.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "DeviceInfo/DeviceParamFile.h"
#include "DeviceInfo/DevicePageStyle.h"
#include "DeviceInfo/FieldLensMarks.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Fields of each lens page: object name suffixes by block.
struct LensCodes
{
    // Work range of the lens; it is also the value sendFieldSizeToCamera passes on for the active
    // lens.
    const char *range;
    // Takes the same value as range and is sent just before it, both by lineEditClicked and by a
    // file import.
    const char *rangeTwin;
    const char *distortion[6]; // rows: pincushion, trapezoid, shear; left, right
    // Index 0 to 2 is the tab of the light, so tabs[1][2] on the first lens is "OF02", the X
    // offset of the second tab.
    const char *tabs[3][4];    // per light: scale X, scale Y, offset X, offset Y
    const char *focal;
};

// Indexed by lens, 0 or 1, as are the pages of m_stack. The second lens repeats the first with its
// CF and OF numbers 20 higher and its FM numbers 10 higher: "CF07" becomes "CF27", "FM01" becomes
// "FM11".
const LensCodes lensCodes[2] = {
    {"FM01", "FM02", {"CF01", "CF02", "CF05", "CF06", "CF03", "CF04"},
     {{"CF07", "CF08", "OF00", "OF01"}, {"CF09", "CF10", "OF02", "OF03"}, {"CF11", "CF12", "OF04", "OF05"}}, "OF06"},
    {"FM11", "FM12", {"CF21", "CF22", "CF25", "CF26", "CF23", "CF24"},
     {{"CF27", "CF28", "OF20", "OF21"}, {"CF29", "CF30", "OF22", "OF23"}, {"CF31", "CF32", "OF24", "OF25"}}, "OF26"},
};

// Ratio buttons per lens and light: the X and Y button numbers.
const int ratioButtons[2][3] = {{0, 1, 2}, {3, 4, 5}};

// Only marked for translation here and translated at each use by tr(). The context must stay
// "AreaMirrorCorrect", the class whose tr() looks it up, or the text would come out untranslated.
const char *const unlinkedText = QT_TRANSLATE_NOOP("AreaMirrorCorrect", "激光器未连接，请检查后重试!");

// The one place that forms a parameter field's object name from its code, "CF07" giving
// "line_CF07". The ratio slots further down spell such names out, so a change of the prefix must
// reach them too.
QString fieldName(const char *code)
{
    return QStringLiteral("line_") + QLatin1String(code);
}

// Work range and focal distance of both lenses. The list must agree with the one in
// installInputRules, or a field would be filled with a different number of decimals than its input
// rule is given.
bool threeDecimals(const QString &code)
{
    return code == QLatin1String("FM01") || code == QLatin1String("FM11") || code == QLatin1String("OF06")
        || code == QLatin1String("OF26");
}

// "$code" of the map as a whole number (fractions cut off); 0 when missing.
qint64 wholeParam(const QString &code)
{
    // The text is trimmed before it is read, so " 6.9 " gives 6. Infinity and NaN parse as numbers
    // too, and converting them to an integer is undefined in C++; they are turned into 0 along
    // with text that is no number.
    bool ok = false;
    const double value = CommonApi::GlobaDevParam.value(QLatin1Char('$') + code).toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? qint64(value) : 0;
}

// Index of the lens in use: 0 for the first, and also 0 when "fm" is missing or is no number,
// since QVariant::toInt then returns 0. The page shown in m_stack is a separate state that callers
// set themselves.
int activeLensIndex()
{
    return DeviceStatusMap.value(QStringLiteral("fm")).toInt();
}

// Created without a parent, as are the labels and buttons of the next helpers; the layout a widget
// is added to hands it to the widget that owns the layout.
QLineEdit *newField(const QString &name, const QString &text = QString())
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setMinimumWidth(80);
    return edit;
}

QLabel *newLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

// The name is more than a label: connectSlotsByName joins a button called "btnStop" to
// on_btnStop_clicked, so renaming one without the other leaves the button dead.
QPushButton *newButton(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

// A heading above a group box: " 区域", " 测试", "相机", "全局参数".
QLabel *heading(const QString &name, const QString &text, int points)
{
    QLabel *label = newLabel(name, text);
    QFont font = label->font();
    font.setPointSize(points);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The disabled look of QLineEdit shows the operator which fields are locked, such as the
// distortion fields during visual correction or power and speed on the guide light's tab.
QString pageStyle()
{
    return QStringLiteral(
               "AreaMirrorCorrect{background:#ffffff;}"
               "QGroupBox{border:none;border-radius:10px;background:#f5f6f8;font-size:15px;}"
               "QTabWidget::pane{border:1px solid #dcdcdc;background:#ffffff;}"
               "QTabBar::tab{background:#e6e6e6;color:#333333;padding:4px 12px;}"
               "QTabBar::tab:selected{background:#ffffff;color:#158cc5;font-weight:bold;}"
               "QLineEdit{border:1px solid #c8c8c8;border-radius:3px;min-height:22px;background:#ffffff;}"
               "QLineEdit:disabled{background:#eeeeee;color:#919191;}")
        + DevicePageStyle::checkBoxes() + DevicePageStyle::pushButtons();
}

} // namespace

AreaMirrorCorrect::AreaMirrorCorrect(int lens, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AreaMirrorCorrect"));
    // Qt::Dialog makes the page a window of its own even when it is given a parent. setWindowFlags
    // replaces the whole set, so the title bar and the close button have to be asked for here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("区域矫正"));
    buildForm();

    // Parameter fields exist now; the test-mark fields, added below, carry
    // no code and never reach the map.
    m_fields = new DeviceParamFields(this);
    // The second work-range code goes out before the field's own.
    for (const LensCodes &codes : lensCodes) {
        QLineEdit *range = findChild<QLineEdit *>(fieldName(codes.range));
        // Qt runs the slots of one signal in the order they were connected. This connection
        // therefore has to stand ahead of fillAndWire, and lineEditClicked must run while the
        // field's own command is still unsent, because it asks wouldSend first.
        connect(range, &QLineEdit::editingFinished, this, &AreaMirrorCorrect::lineEditClicked);
    }
    // Turns a stored value into the text of its field. The code arrives without "$": "110" for
    // FM01 shows as 110.000 and "1.5" for CF07 as 1.500000. Missing, unreadable or infinite values
    // show as zero.
    m_fields->fillAndWire(CommonApi::GlobaDevParam, [](const QString &code, const QVariant &stored) {
        bool ok = false;
        double value = stored.toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value))
            value = 0.0;
        return QString::number(value, 'f', threeDecimals(code) ? 3 : 6);
    });
    // The signal belongs to the whole application, so it also reports widgets of other windows,
    // and a null pointer when the focus comes from or goes to no widget of the program.
    connect(qApp, &QApplication::focusChanged, this, &AreaMirrorCorrect::onFocusChanged);

    // The layout set by buildForm is a QGridLayout, which the cast relies on. Its cell in row 1,
    // column 1, was left free there for the test panel.
    auto *columns = static_cast<QGridLayout *>(layout());
    columns->addWidget(buildTestPanel(), 1, 1);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setProperty("noinput", true);

    DeviceParamFields::sendLogin();

    {
        // The blockers last to the end of this block, so that showing the stored state stays
        // silent and only an operator's click leads to a command.
        const QSignalBlocker swap(m_swap);
        const QSignalBlocker x(m_reverseX);
        const QSignalBlocker y(m_reverseY);
        m_swap->setChecked(wholeParam(QStringLiteral("CF00")) & 1);
        // X and Y reversal share the parameter "$3": bit 0 is X and bit 1 is Y. A stored 2 leaves
        // X unchecked and checks Y; 3 checks both.
        m_reverseX->setChecked(wholeParam(QStringLiteral("3")) & 1);
        m_reverseY->setChecked(wholeParam(QStringLiteral("3")) & 2);
    }
    // Stands after the test panel has been added, because it walks over the line edits the page
    // has at that moment, and the test fields are among them.
    installInputRules();
    m_mirrorCorrection->hide();
    titleTabs();

    // The argument chooses the page shown at the start. With anything but 0 or 1 the lens pages
    // are disabled and neither radio button gets checked.
    if (lens == 0 || lens == 1) {
        m_stack->setCurrentIndex(lens);
        showLensButtons(lens);
    } else {
        m_stack->setEnabled(false);
    }
    IsSingleBlue();
    // Reads the lens from "fm", not from the constructor's argument, and sets the check box, its
    // tip and the lock on the distortion fields together.
    judgeIsVisCorMirror();
    IsDoubleMirror();

    // The same flag decides in IsDoubleMirror whether the lens buttons are shown at all, so titles
    // are only worked out when there are two lenses to tell apart.
    const bool twoLenses = DeviceParamFields::bitSet(QStringLiteral("FUN0"), 6);
    if (twoLenses) {
        Quarvel *quarvel = RegisteredComponents::facade();
        // Without a facade the list is empty, and the titles are asked for with no sources.
        const QList<int> sources = quarvel ? quarvel->getLaserSources() : QList<int>();
        qDebug() << "列表大小：" << sources.size();
        m_lens0->setText(FieldLensMarks::lensTitle(0, sources));
        m_lens1->setText(FieldLensMarks::lensTitle(1, sources));
        // A refused value names its lens too: both pages hold the same fields.
        m_stack->widget(0)->setProperty(DeviceParamFields::deviceParamGroup, m_lens0->text());
        m_stack->widget(1)->setProperty(DeviceParamFields::deviceParamGroup, m_lens1->text());
    }
    const bool cameraGroup = DeviceParamFields::bitSet(QStringLiteral("FUN0"), 3);
    // The button was hidden above and comes back only when the camera group is absent and the
    // controller is linked at this moment. A link made later does not bring it back by itself.
    if (!cameraGroup && DeviceParamFields::linkUp())
        m_mirrorCorrection->show();
    m_cameraLabel->setVisible(cameraGroup);
    m_cameraGroup->setVisible(cameraGroup);

    // Needs the label, field and unit that buildTestPanel collected in m_pulseRow and
    // m_frequencyRow; before that call there would be nothing to show or hide.
    updateMarkRows();
    // 200 is the pulse width buildTestPanel starts with, so the frequency suits it from the
    // beginning. When the table is not registered or has no entry for that width, the starting
    // value of 30 stays.
    if (auto *table = qobject_cast<PluseFrequencyMap *>(ObjectRegistry::findObject(QStringLiteral("PluseFrequencyMap")))) {
        QString frequency;
        QString maximum;
        if (table->getFrequencyByPulseWidth(200, frequency, maximum) && !frequency.isEmpty())
            m_frequency->setText(frequency);
    }

    // A camera window registered after this point is not picked up, since the search runs once for
    // each page.
    connectCameraWindow();
    CameraParamQueue::instance().addPage(this);
    // Must follow the creation of the named widgets, which it looks up, and the setup above.
    // Hiding a tab or checking a box there would otherwise already run slots such as
    // on_tabWidget_currentChanged, and the visual correction box would write CF00 while the page
    // is still being built.
    QMetaObject::connectSlotsByName(this);
    // The settings column scrolls up and down only: as wide as its rows.
    if (auto *areaScroll = findChild<QScrollArea *>(QStringLiteral("scrollArea_2"))) {
        areaScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With the horizontal bar off, anything wider than the view would be cut without a way to
        // reach it. The width of the vertical bar is added because that bar takes its room from
        // the view. Measured here, after the tab titles and hidden widgets are settled.
        areaScroll->setMinimumWidth(areaScroll->widget()->minimumSizeHint().width()
                                    + areaScroll->verticalScrollBar()->sizeHint().width());
    }
    resize(736, 895);
}

AreaMirrorCorrect::~AreaMirrorCorrect() = default;

// ---------------------------------------------------------------------------
// Form

void AreaMirrorCorrect::buildForm()
{
    // Set on the page itself, so the children added later, including the test panel, take it over
    // as well.
    setStyleSheet(pageStyle());
    // Row 0 holds the two headings and row 1 the two columns below them. Only the left column is
    // filled here; the constructor adds the right one after the parameter fields have been filled
    // and wired.
    auto *columns = new QGridLayout(this);
    columns->setContentsMargins(12, 12, 12, 12);
    columns->setHorizontalSpacing(12);
    columns->addWidget(heading(QStringLiteral("label_15"), tr(" 区域"), 12), 0, 0);
    columns->addWidget(heading(QStringLiteral("label_5"), tr(" 测试"), 12), 0, 1);
    columns->setColumnStretch(0, 1);
    columns->setColumnStretch(1, 1);

    auto *area = new QGroupBox;
    area->setObjectName(QStringLiteral("groupBox_2"));
    // Scrolled like the test column: on a 1366x768 screen the page must fit
    // with its buttons in reach.
    auto *areaOuter = new QVBoxLayout(area);
    auto *areaScroll = new QScrollArea;
    areaScroll->setObjectName(QStringLiteral("scrollArea_2"));
    // Lets the contents grow with the scroll area. Without it the rows would keep their own size
    // and leave the rest of the column empty.
    areaScroll->setWidgetResizable(true);
    areaScroll->setFrameShape(QFrame::NoFrame);
    auto *areaContents = new QWidget;
    areaContents->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    areaContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2 { border: none; background-color: #ffffff; }"));
    areaScroll->setWidget(areaContents);
    areaOuter->addWidget(areaScroll);
    auto *rows = new QVBoxLayout(areaContents);
    rows->setSpacing(10);

    auto *lensRow = new QHBoxLayout;
    m_lens0 = new QRadioButton(tr("场镜1"));
    m_lens0->setObjectName(QStringLiteral("rdScanMirror0"));
    m_lens1 = new QRadioButton(tr("场镜2"));
    m_lens1->setObjectName(QStringLiteral("rdScanMirror1"));
    for (int i = 0; i < 3; ++i)
        m_lensSpacers << new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The layout takes ownership of the spacers, while m_lensSpacers keeps the pointers so that
    // IsDoubleMirror can shrink them later.
    lensRow->addSpacerItem(m_lensSpacers.at(0));
    lensRow->addWidget(m_lens0);
    lensRow->addSpacerItem(m_lensSpacers.at(1));
    lensRow->addWidget(m_lens1);
    lensRow->addSpacerItem(m_lensSpacers.at(2));
    rows->addLayout(lensRow);

    auto *useFile = new QWidget;
    useFile->setObjectName(QStringLiteral("widget_12"));
    auto *useFileRows = new QVBoxLayout(useFile);
    useFileRows->setContentsMargins(0, 0, 0, 0);
    m_useFile = new QCheckBox(tr("使用校正文件"));
    m_useFile->setObjectName(QStringLiteral("useFileCheckBox"));
    m_filePath = newField(QStringLiteral("filePathLD"));
    m_filePath->setMaximumWidth(440);
    // The path, import and export controls start disabled and follow the check box through
    // on_useFileCheckBox_stateChanged.
    m_filePath->setEnabled(false);
    m_import = newButton(QStringLiteral("useFileBtn1"), tr("导入"));
    m_export = newButton(QStringLiteral("useFileBtn2"), tr("导出"));
    m_import->setEnabled(false);
    m_export->setEnabled(false);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_filePath, 1);
    fileRow->addWidget(m_import);
    fileRow->addWidget(m_export);
    useFileRows->addWidget(m_useFile);
    useFileRows->addLayout(fileRow);
    rows->addWidget(useFile);

    auto *visualRow = new QHBoxLayout;
    visualRow->addWidget(newLabel(QStringLiteral("label_20"), tr("视觉矫正")));
    m_visual = new QCheckBox;
    m_visual->setObjectName(QStringLiteral("checkBox_VisualCorrection"));
    visualRow->addWidget(m_visual);
    m_visualTip = newLabel(QStringLiteral("label_VisualCorTip"), tr("未使能"));
    visualRow->addWidget(m_visualTip);
    visualRow->addStretch();
    rows->addLayout(visualRow);

    auto *switchRow = new QHBoxLayout;
    m_swap = new QCheckBox(tr("XY交换"));
    m_swap->setObjectName(QStringLiteral("cb_CF00"));
    m_reverseX = new QCheckBox(tr("X反向"));
    m_reverseX->setObjectName(QStringLiteral("cb_XReverse"));
    m_reverseY = new QCheckBox(tr("Y反向"));
    m_reverseY->setObjectName(QStringLiteral("cb_YReverse"));
    switchRow->addWidget(m_swap);
    switchRow->addWidget(m_reverseX);
    switchRow->addWidget(m_reverseY);
    switchRow->addStretch();
    rows->addLayout(switchRow);

    m_stack = new QStackedWidget;
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    // The order of the two pages is a rule: the index in the stack is the lens number, which
    // setCurrentIndex and currentTabs rely on.
    m_stack->addWidget(buildLensPage(0));
    m_stack->addWidget(buildLensPage(1));
    rows->addWidget(m_stack, 1);
    columns->addWidget(area, 1, 0);
}

QWidget *AreaMirrorCorrect::buildLensPage(int lens)
{
    // Both pages have the same rows and differ only in codes and object names, which are chosen by
    // lens. The index goes straight into arrays of two, so it must be 0 or 1.
    const LensCodes &codes = lensCodes[lens];
    // Form names of the labels, per lens.
    const char *rangeLabel[2] = {"label_16", "label_14"};
    const char *rowLabels[2][3] = {{"label_2", "label_3", "label_4"}, {"label_23", "label_24", "label_25"}};
    const char *focalLabel[2] = {"label", "label_32"};
    const char *tabNames[2][3] = {{"tab", "tab_2", "tab_3"}, {"tab_7", "tab_8", "tab_9"}};

    auto *page = new QWidget;
    page->setObjectName(lens == 0 ? QStringLiteral("page_3") : QStringLiteral("page_4"));
    auto *rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 0, 0, 0);

    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(newLabel(QString::fromLatin1(rangeLabel[lens]), tr("工作范围")));
    rangeRow->addStretch();
    QLineEdit *range = newField(fieldName(codes.range));
    // Names for the refusal of a value: rows of two fields share a label.
    range->setProperty(DeviceParamFields::deviceParamLabel, tr("工作范围"));
    rangeRow->addWidget(range);
    rows->addLayout(rangeRow);

    auto *distortion = new QGridLayout;
    const QString distortionTexts[3] = {tr("枕型"), tr("梯形"), tr("错切")};
    for (int row = 0; row < 3; ++row) {
        distortion->addWidget(newLabel(QString::fromLatin1(rowLabels[lens][row]), distortionTexts[row]), row, 0);
        for (int side = 0; side < 2; ++side) {
            // The codes lie row by row, left before right. Row 1, side 1 of the first lens is
            // index 3, "CF06", the right trapezoid field.
            const char *code = codes.distortion[row * 2 + side];
            QLineEdit *field = newField(fieldName(code));
            // The code is part of the name here, as in "枕型 (CF01)", because the two fields of a
            // row would otherwise be named alike in a refusal.
            field->setProperty(DeviceParamFields::deviceParamLabel,
                               QStringLiteral("%1 (%2)").arg(distortionTexts[row], QLatin1String(code)));
            distortion->addWidget(field, row, 1 + side);
        }
    }
    distortion->setColumnStretch(1, 1);
    distortion->setColumnStretch(2, 1);
    rows->addLayout(distortion);

    auto *tabs = new QTabWidget;
    tabs->setObjectName(lens == 0 ? QStringLiteral("tabWidget") : QStringLiteral("tabWidget_3"));
    const QString tabTitles[3] = {tr("光纤"), tr("蓝光"), tr("指引光")};
    for (int light = 0; light < 3; ++light) {
        auto *tab = new QWidget;
        tab->setObjectName(QString::fromLatin1(tabNames[lens][light]));
        auto *grid = new QGridLayout(tab);
        // Number in the names of the two ratio buttons: lens 1, light 2 gives 5, hence
        // "btnRotiaX5" and "btnRotiaY5", whose slots open the dialog for CF31 and CF32.
        const int number = ratioButtons[lens][light];
        // X in the first column, Y in the second.
        const auto axisField = [&codes, light](int index, const QString &label) {
            QLineEdit *field = newField(fieldName(codes.tabs[light][index]));
            field->setProperty(DeviceParamFields::deviceParamLabel,
                               label + (index % 2 == 0 ? QStringLiteral(" X") : QStringLiteral(" Y")));
            return field;
        };
        grid->addWidget(new QLabel(tr("比例")), 0, 0);
        grid->addWidget(axisField(0, tr("比例")), 0, 1);
        // Each "<<" button sits to the right of the scale it corrects. The offsets in the row
        // below have none, so their columns 2 and 4 stay empty.
        grid->addWidget(newButton(QStringLiteral("btnRotiaX%1").arg(number), QStringLiteral("<<")), 0, 2);
        grid->addWidget(axisField(1, tr("比例")), 0, 3);
        grid->addWidget(newButton(QStringLiteral("btnRotiaY%1").arg(number), QStringLiteral("<<")), 0, 4);
        grid->addWidget(new QLabel(tr("偏移")), 1, 0);
        grid->addWidget(axisField(2, tr("偏移")), 1, 1);
        grid->addWidget(axisField(3, tr("偏移")), 1, 3);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        // Added in the order of the lights, making the tab index the light index. The titles of
        // tabs 0 and 1 are replaced by titleTabs; the third keeps this text.
        tabs->addTab(tab, tabTitles[light]);
    }
    // The two grid rows keep their height; the page's free space goes below.
    tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    (lens == 0 ? m_tabs0 : m_tabs1) = tabs;
    rows->addWidget(tabs);

    auto *focalRow = new QHBoxLayout;
    focalRow->addWidget(newLabel(QString::fromLatin1(focalLabel[lens]), tr("振镜工作焦距")));
    QLineEdit *focal = newField(fieldName(codes.focal));
    focal->setProperty(DeviceParamFields::deviceParamLabel, tr("振镜工作焦距"));
    focalRow->addWidget(focal, 1);
    focalRow->addStretch();
    rows->addLayout(focalRow);
    rows->addStretch();
    return page;
}

QWidget *AreaMirrorCorrect::buildTestPanel()
{
    // Returned without a parent; the constructor's grid adopts it. Called after fillAndWire, so
    // none of its fields is wired as a device parameter.
    auto *group = new QGroupBox;
    group->setObjectName(QStringLiteral("groupBox"));
    auto *outer = new QVBoxLayout(group);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents { border: none; background-color: #ffffff; }"));
    auto *rows = new QVBoxLayout(contents);

    // One row of the test table. The pointer to member says which field pointer of the page
    // receives the edit, so a single loop can fill six different members.
    struct TestField
    {
        FieldLensMarks::Field field;
        const char *label;
        const char *name;
        double value;
        const char *unit;
        const char *unitName;
        NumberField *AreaMirrorCorrect::*member;
    };
    using Field = FieldLensMarks::Field;
    // Starting values of a test mark. The labels are marked for translation here and translated in
    // the loop. Power and speed return to the same 50 and 1000 when a tab other than the guide
    // light's is chosen.
    const TestField fields[] = {
        {Field::Pulse, QT_TR_NOOP("脉宽"), "line_pluse", 200, "(ns)", "label_34", &AreaMirrorCorrect::m_pulse},
        {Field::Frequency, QT_TR_NOOP("频率"), "line_frequence", 30, "(kHz)", "label_35", &AreaMirrorCorrect::m_frequency},
        {Field::Power, QT_TR_NOOP("功率"), "line_power", 50, "%", "", &AreaMirrorCorrect::m_power},
        {Field::Speed, QT_TR_NOOP("速度"), "line_speed", 1000, "mm/s", "", &AreaMirrorCorrect::m_speed},
        {Field::Size, QT_TR_NOOP("大小"), "line_size", 80, "mm", "", &AreaMirrorCorrect::m_size},
        {Field::Exposure, QT_TR_NOOP("出光时间"), "lineEdit_ExposureTime", 1000, "ms", "", &AreaMirrorCorrect::m_exposure},
    };
    // The pattern field known now goes into the input rules. It can change while the page is open,
    // which is why readTestFields sets the range of the size again before a mark.
    const double patternField = CommandTable::patternField(CommonApi::GlobaDevParam);
    auto *grid = new QGridLayout;
    int row = 0;
    for (const TestField &field : fields) {
        QLabel *label = new QLabel(tr(field.label));
        auto *edit = new NumberField(FieldLensMarks::rule(field.field, patternField));
        edit->setObjectName(QString::fromLatin1(field.name));
        edit->setMinimumWidth(80);
        edit->setValue(field.value);
        QLabel *unit = new QLabel(QString::fromUtf8(field.unit));
        // Must come before the comparisons below: they recognise the pulse and frequency rows by
        // the members this line has just set.
        this->*field.member = edit;
        if (edit == m_pulse) {
            label->setObjectName(QStringLiteral("label_22"));
            // Label, field and unit are kept together so that updateMarkRows can show or hide the
            // row as one.
            m_pulseRow = {label, edit, unit};
        } else if (edit == m_frequency) {
            label->setObjectName(QStringLiteral("label_33"));
            m_frequencyRow = {label, edit, unit};
        }
        if (*field.unitName)
            unit->setObjectName(QString::fromLatin1(field.unitName));
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(unit, row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    rows->addLayout(grid);

    auto *marks = new QGridLayout;
    // These buttons have no connect call; connectSlotsByName finds them by their names.
    marks->addWidget(newButton(QStringLiteral("btnSend0Dot"), tr("光点")), 0, 0);
    marks->addWidget(newButton(QStringLiteral("btnSend0Rect"), tr("矩形")), 0, 1);
    marks->addWidget(newButton(QStringLiteral("btnSend0Text"), tr("文字")), 0, 2);
    marks->addWidget(newButton(QStringLiteral("CircleBtn"), tr("连续打圆")), 1, 0, 1, 2);
    marks->addWidget(newButton(QStringLiteral("btnStop"), tr("停止")), 1, 2);
    rows->addLayout(marks);

    // Kept as a member because the constructor decides, from the camera flag and the link, whether
    // the button is seen.
    m_mirrorCorrection = newButton(QStringLiteral("MirrorCorrectionBtn"), tr("振镜矫正"));
    rows->addWidget(m_mirrorCorrection);

    m_cameraLabel = heading(QStringLiteral("label_17"), tr("相机"), 10);
    rows->addWidget(m_cameraLabel);
    auto *camera = new QGroupBox;
    camera->setObjectName(QStringLiteral("groupBox_3"));
    auto *cameraRows = new QVBoxLayout(camera);
    cameraRows->addWidget(newButton(QStringLiteral("NinePointsBtn"), tr("相机矫正")));
    cameraRows->addWidget(newButton(QStringLiteral("ReadCameraParamBtn"), tr("导出相机数据")));
    cameraRows->addWidget(newButton(QStringLiteral("WriteCameraParamBtn"), tr("导入相机数据")));
    // Heading and group are separate widgets, so both are kept and the constructor shows or hides
    // them with the same flag.
    m_cameraGroup = camera;
    rows->addWidget(camera);

    rows->addWidget(heading(QStringLiteral("label_18"), tr("全局参数"), 10));
    auto *global = new QGroupBox;
    global->setObjectName(QStringLiteral("groupBox_4"));
    auto *globalRow = new QHBoxLayout(global);
    globalRow->addWidget(newButton(QStringLiteral("importGlobalBtn"), tr("导入")));
    globalRow->addWidget(newButton(QStringLiteral("exportGlobalBtn"), tr("导出")));
    rows->addWidget(global);
    rows->addStretch();

    scroll->setWidget(contents);
    outer->addWidget(scroll);
    return group;
}

void AreaMirrorCorrect::installInputRules()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        DeviceParamFields::prepareNumberField(edit);
    // The page keeps six decimals, three for the work range and the focal
    // distance. A work range of 0 would leave the lens without a field:
    // jobs would still be laid out for the old one.
    for (QTabWidget *tabs : {m_tabs0, m_tabs1}) {
        // The line edits inside the tabs are the scales and offsets. Range and focal distance lie
        // outside the tabs, so the loop below does not overwrite anything set here.
        for (QLineEdit *edit : tabs->findChildren<QLineEdit *>())
            edit->setProperty(DeviceParamFields::deviceParamDecimals, 6);
    }
    // findChild cannot come back null here: buildForm made a field for each of these codes, and
    // the pages are never without them. A code added to the list needs a field of that name first.
    for (const char *code : {"OF06", "OF26", "FM01", "FM11"})
        findChild<QLineEdit *>(fieldName(code))->setProperty(DeviceParamFields::deviceParamDecimals, 3);
    for (const char *code : {"FM01", "FM11"})
        findChild<QLineEdit *>(fieldName(code))->setProperty(DeviceParamFields::deviceParamAboveLow, true);
}

void AreaMirrorCorrect::titleTabs()
{
    Quarvel *quarvel = RegisteredComponents::facade();
    // One list serves both lens pages: the lasers belong to the machine, not to a lens, so both
    // tab widgets get equal titles.
    const QList<int> sources = quarvel ? quarvel->getLaserSources() : QList<int>();
    // Tab 2, the guide light, is left out and keeps the title from buildLensPage.
    for (const int tab : {0, 1}) {
        const QString title = FieldLensMarks::tabTitle(tab, sources);
        m_tabs0->setTabText(tab, title);
        m_tabs1->setTabText(tab, title);
    }
}

void AreaMirrorCorrect::IsSingleBlue()
{
    Quarvel *quarvel = RegisteredComponents::facade();
    const QList<int> sources = quarvel ? quarvel->getLaserSources() : QList<int>();
    qDebug() << "判断当前光源,矫正窗口" << sources;
    // True as soon as one of the given ids is among the sources. With no source at all, as when
    // the facade is missing, it is false and the second tab is hidden.
    const auto holdsAny = [&sources](std::initializer_list<int> ids) {
        for (const int id : ids) {
            if (sources.contains(id))
                return true;
        }
        return false;
    };
    // The first source's tab stays even when its type is not set (its
    // title says so); the second's goes.
    if (holdsAny({0, 3, 5, 7}))
        return;
    // The tab bar moves a hidden current tab on to the next one.
    for (QTabWidget *tabs : {m_tabs0, m_tabs1})
        tabs->setTabVisible(1, false);
}

void AreaMirrorCorrect::IsDoubleMirror()
{
    const bool twoLenses = DeviceParamFields::bitSet(QStringLiteral("FUN0"), 6);
    qDebug() << "重新打开窗口,判断是否有双场镜" << twoLenses;
    if (twoLenses)
        return;
    m_lens0->hide();
    m_lens1->hide();
    // A layout skips hidden widgets but not spacers, which would leave an empty band where the
    // buttons were; so they are shrunk to nothing too.
    for (QSpacerItem *spacer : std::as_const(m_lensSpacers))
        spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // changeSize does not tell the layout by itself. The invalidate call makes it measure the
    // changed spacers again.
    m_lens0->parentWidget()->layout()->invalidate();
}

void AreaMirrorCorrect::showLensButtons(int lens)
{
    // Moves the buttons without reporting a change of their state, for use after a refused,
    // cancelled or finished switch. Any lens number other than 0 selects the second button.
    const QSignalBlocker first(m_lens0);
    const QSignalBlocker second(m_lens1);
    // Radio buttons of one parent exclude each other: checking one
    // unchecks the other.
    (lens != 0 ? m_lens1 : m_lens0)->setChecked(true);
}

// ---------------------------------------------------------------------------
// Fields and switches

void AreaMirrorCorrect::onFocusChanged(QWidget *old, QWidget *now)
{
    // DeviceParamFields does the work; the page only passes on both widgets, either of which may
    // be null.
    m_fields->onFocusChanged(old, now);
}

void AreaMirrorCorrect::lineEditClicked()
{
    // The work range is written twice: the companion code first, then the
    // field's own command by the field handler. "$130" follows it, so the
    // canvas takes the new work area when the map is handed over.
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // Only with the field's own command: an unchanged or refused range
    // sends neither.
    if (!edit || !DeviceParamFields::wouldSend(edit))
        return;
    // Finds the lens whose range was edited. For line_FM11 the first round has no match and the
    // second sends the text as FM12.
    for (const LensCodes &codes : lensCodes) {
        if (edit->objectName() != fieldName(codes.range))
            continue;
        const QString text = DeviceParamFields::plainText(edit);
        // "$130" changes only when the companion code went out, so the map is not given a work
        // area that the controller did not get.
        if (DeviceParamFields::sendSetting(QLatin1String(codes.rangeTwin), text))
            CommonApi::GlobaDevParam.insert(QStringLiteral("$130"), text);
    }
}

void AreaMirrorCorrect::on_cb_CF00_clicked(bool checked)
{
    if (!DeviceParamFields::linkUp())
        return;
    // CF00 holds several switches: bit 0 is the XY swap, the values 2 and 4 the visual correction
    // of the two lenses. Only bit 0 is changed: 6 becomes 7 when checked, and 7 becomes 6 when
    // unchecked.
    const qint64 old = wholeParam(QStringLiteral("CF00"));
    const qint64 value = checked ? (old | 1) : (old & ~qint64(1));
    qDebug() << "XY交换: " << (checked ? "启用" : "禁用");
    qDebug() << "当前CF00值: " << old;
    qDebug() << "新CF00值: " << value << QString::number(value, 2);
    DeviceParamFields::sendSetting(QStringLiteral("CF00"), QString::number(value));
}

void AreaMirrorCorrect::on_cb_XReverse_clicked(bool checked)
{
    Q_UNUSED(checked)
    if (!DeviceParamFields::linkUp())
        return;
    // Both directions travel in one value, so it is built from both boxes and not from the
    // argument: X alone gives 1, Y alone 2, both 3. A caller must therefore have set its box
    // before it calls this slot.
    const int value = (m_reverseX->isChecked() ? 1 : 0) | (m_reverseY->isChecked() ? 2 : 0);
    DeviceParamFields::sendSetting(QStringLiteral("3"), QString::number(value));
}

void AreaMirrorCorrect::on_cb_YReverse_clicked(bool checked)
{
    // Forwarding is enough, because the slot for X reads the state of both boxes.
    on_cb_XReverse_clicked(checked);
}

void AreaMirrorCorrect::on_checkBox_VisualCorrection_stateChanged(int state)
{
    // Bound to stateChanged, which also fires when the program sets the box. Code that only wants
    // to display a state has to block the signals, as judgeIsVisCorMirror does.
    const bool on = state == Qt::Checked;
    if (!on)
        m_visualTip->setText(tr("未使能"));
    if (!DeviceParamFields::linkUp()) {
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr(unlinkedText),
                        QMessageBox::Ok);
        return;
    }
    if (on)
        m_visualTip->setText(tr("使能"));
    const bool second = activeLensIndex() != 0;
    qDebug() << (second ? "当前是场镜2" : "当前是场镜1");
    qDebug() << "保存前XY交换：" << CommonApi::GlobaDevParam.value(QStringLiteral("$CF00")).toString();
    // Each lens has its own bit and the other bits stay. With the second lens active and CF00 at
    // 1, switching on gives 1 | 4 = 5 and switching off leads back to 1.
    const qint64 bit = second ? 4 : 2;
    const qint64 old = wholeParam(QStringLiteral("CF00"));
    DeviceParamFields::sendSetting(QStringLiteral("CF00"), QString::number(on ? (old | bit) : (old & ~bit)));
    qDebug() << "保存后XY交换：" << CommonApi::GlobaDevParam.value(QStringLiteral("$CF00")).toString();
    if (!on)
        emit resetCorXYCoefficient();
    // Follows the box on both lens pages, not just on the active one.
    lockDistortionFields();
}

void AreaMirrorCorrect::lockDistortionFields()
{
    // The check box is the source of the lock, so its state must be set before this is called.
    const bool locked = m_visual->isChecked();
    for (const LensCodes &codes : lensCodes) {
        for (const char *code : codes.distortion)
            findChild<QLineEdit *>(fieldName(code))->setEnabled(!locked);
    }
}

void AreaMirrorCorrect::judgeIsVisCorMirror()
{
    const qint64 value = wholeParam(QStringLiteral("CF00"));
    qDebug() << "XY_val" << value;
    const int lens = activeLensIndex();
    // Only the bit of the lens in use counts: a value of 4 reads as off for lens 0 and as on for
    // lens 1. Bit 0, the swap, has no influence, and an index outside 0 and 1 reads as off.
    const bool on = (lens == 0 && (value & 2)) || (lens == 1 && (value & 4));
    m_visualTip->setText(on ? tr("使能") : tr("未使能"));
    {
        // Without the blocker, showing the state after a lens switch would run the stateChanged
        // slot, which writes CF00 back to the controller and may ask for a reset of the
        // coefficients.
        const QSignalBlocker blocker(m_visual);
        m_visual->setChecked(on);
    }
    lockDistortionFields();
}

// ---------------------------------------------------------------------------
// Lens switch

void AreaMirrorCorrect::on_rdScanMirror0_clicked(bool checked)
{
    switchLens(0, checked);
}

void AreaMirrorCorrect::on_rdScanMirror1_clicked(bool checked)
{
    switchLens(1, checked);
}

void AreaMirrorCorrect::switchLens(int target, bool checked)
{
    // Taken before anything is changed. The click has already moved the radio button, and this
    // index is what puts it back when the link is down or the operator says no.
    const int current = activeLensIndex();
    // The switch must reach the controller: switching the program alone
    // would mark with one lens's correction on the other lens.
    if (!DeviceParamFields::linkUp()) {
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr(unlinkedText),
                        QMessageBox::Ok);
        showLensButtons(current);
        return;
    }
    const int shown = target == 0 ? current : current + 2;
    const QMessageBox::StandardButton answer =
        Prompt::message(this, QMessageBox::Question, tr("场镜切换"), tr("确定要切换到 %1 吗？").arg(shown),
                        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        showLensButtons(current);
        return;
    }
    // A click that checks the button chooses its own lens; one that leaves it unchecked means the
    // other, 1 - target.
    const int lens = checked ? target : 1 - target;
    // Both entries are written before the steps below, which ask for the active lens:
    // sendFieldSizeToCamera and judgeIsVisCorMirror read "fm" through activeLensIndex and would
    // still work on the old lens otherwise.
    DeviceStatusMap.insert(QStringLiteral("fm"), lens);
    CommonApi::GlobaDevParam.insert(QStringLiteral("$$HW05"), lens);
    // The command that makes the controller change over, "$FM=1" for the second lens. The link was
    // checked above, so the program does not switch without a controller to follow it.
    DeviceParamFields::sendLine(QStringLiteral("$FM=%1\n").arg(lens).toUtf8());
    m_stack->setCurrentIndex(target);
    showLensButtons(lens);
    DeviceParamFields::sendLine(QByteArrayLiteral("?\n"));

    // Brings the vision and camera files to the new lens before the camera window is asked to
    // update its parameters in the next call.
    readAllCorrectParams();
    RegisteredComponents::invoke("MainWindow", "updateCameraParams");
    // The call does two things: it hands the work range of the new lens to the camera window and
    // reports whether that is the second lens. The answer selects the conveyor step, "$VC116" for
    // the second and "$VC016" for the first.
    const QString step = sendFieldSizeToCamera() ? QStringLiteral("$VC116") : QStringLiteral("$VC016");
    RegisteredComponents::invoke("MainWindow", "SetMotorStep",
                                 Q_ARG(double, CommonApi::GlobaDevParam.value(step).toString().toDouble()));
    // The visual correction bit and the selected tab differ from lens to lens, so the check box
    // and the rows for pulse width and frequency are worked out again.
    judgeIsVisCorMirror();
    updateMarkRows();
    qDebug() << "切换之后当前的场镜索引：" << activeLensIndex();
    Prompt::message(this, QMessageBox::Information, tr("场镜切换"),
                    lens == 0 ? tr("设置成功，切换到场镜1参数") : tr("设置成功，切换到场镜2参数"), QMessageBox::Ok);
}

void AreaMirrorCorrect::updateCorrectShow()
{
    // Brings the display in line with "fm" as it stands. Unlike switchLens it asks nothing and
    // sends no "$FM". Any index other than 0 is taken as the second lens, which keeps the page
    // index within the two pages.
    const int lens = activeLensIndex() != 0 ? 1 : 0;
    showLensButtons(lens);
    m_stack->setCurrentIndex(lens);
    readAllCorrectParams();
    RegisteredComponents::invoke("MainWindow", "updateCameraParams");
}

// ---------------------------------------------------------------------------
// Camera parameters

void AreaMirrorCorrect::readAllCorrectParams()
{
    qDebug() << "从板卡中获取相机矫正参数，并覆盖文件VisualSeting文件中";
    // Two files are written one after the other, and each reports its own failure; a failed first
    // one does not keep the second from being tried.
    readCorrectParams();
    readCameraParams();
}

void AreaMirrorCorrect::readCorrectParams()
{
    // Filled through the pointer passed below, so that a failed write reaches the operator through
    // tellUnwritten.
    FileWriter::Result written;
    // The source is the parameter map, not a fresh question to the controller. The result is
    // therefore as current as the map, and the lens picks which set of codes is used.
    CameraParamMapping::readCorrectParams(CommonApi::GlobaDevParam, CameraParamMapping::activeLens(),
                                          CameraParamMapping::visionFilePath(), &written);
    tellUnwritten(written);
}

void AreaMirrorCorrect::readCameraParams()
{
    FileWriter::Result written;
    CameraParamMapping::readCameraParams(CommonApi::GlobaDevParam, CameraParamMapping::activeLens(),
                                         CameraParamMapping::cameraFilePath(), &written);
    tellUnwritten(written);
}

void AreaMirrorCorrect::tellUnwritten(const FileWriter::Result &written)
{
    // The camera would go on with the files as they were: the operator is
    // told which one and why.
    if (written)
        return;
    Prompt::message(this, QMessageBox::Critical, tr("错误"), written.message(), QMessageBox::Ok);
}

namespace {

// Reads both files for the active lens and turns their pairs into commands: first the correction
// values, then those of the camera's distortion. The caller checks the vision file with
// refusedCameraData beforehand.
QList<CameraParamQueue::Entry> cameraParamCommands()
{
    const int lens = CameraParamMapping::activeLens();
    qDebug() << (lens == 0 ? "当前是场镜1" : "当前是场镜2");
    QList<CameraParamQueue::Entry> entries;
    qDebug() << "相机参数Camera Parameter Mappings:";
    for (const auto &pair :
         CameraParamMapping::loadAndMapCorrectParameters(CameraParamMapping::visionFilePath(), lens)) {
        qDebug().noquote() << QStringLiteral("%1: %2").arg(pair.first, QString::number(pair.second, 'f', 17));
        // The second member is true for the parameters here and false for the guide-light command
        // that onReceiveWirteCP puts in front of them.
        entries.append({CameraParamMapping::command(pair).toUtf8(), true});
    }
    qDebug() << "相机畸变参数Camera Parameter Mappings:";
    for (const auto &pair :
         CameraParamMapping::loadAndMapCameraParameters(CameraParamMapping::cameraFilePath(), lens)) {
        // Seventeen significant digits are enough to tell any two doubles apart, so the log shows
        // the value without loss. The command itself is formed by CameraParamMapping::command.
        qDebug().noquote() << QStringLiteral("%1: %2").arg(pair.first, QString::number(pair.second, 'g', 17));
        entries.append({CameraParamMapping::command(pair).toUtf8(), true});
    }
    return entries;
}

} // namespace

bool AreaMirrorCorrect::refusedCameraData()
{
    using Problem = CameraParamMapping::CorrectionProblem;
    const QString path = CameraParamMapping::visionFilePath();
    QString reason;
    // True means refused, with the operator already told why, so callers simply stop. A usable
    // file leaves at the first case without a message; each of the others supplies the reason put
    // into the text below.
    switch (CameraParamMapping::checkCorrectParameters(path)) {
    case Problem::None: return false;
    case Problem::NoFile: reason = tr("还没有视觉校正参数文件"); break;
    case Problem::Scale: reason = tr("像素比例无效"); break;
    case Problem::Matrix: reason = tr("透视矩阵无效"); break;
    case Problem::Region: reason = tr("工作区域无效"); break;
    case Problem::Ratios: reason = tr("幅面比例无效"); break;
    }
    // Logged as well as shown, with the path, so that the cause can still be found after the
    // message is closed.
    qWarning() << "视觉校正参数不可用，不写入设备：" << reason << path;
    Prompt::message(this, QMessageBox::Critical, tr("错误"),
                    tr("没有可用的相机校正：%1。\n请先完成相机矫正，未向设备发送任何参数。").arg(reason)
                        + QLatin1Char('\n') + tr("文件：%1").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Ok);
    return true;
}

void AreaMirrorCorrect::on_WriteCameraParamBtn_clicked()
{
    if (!DeviceParamFields::linkUp()) {
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr(unlinkedText), QMessageBox::Ok);
        return;
    }
    // The flag that goes with the values tells the controller it holds a
    // correction: never for the zeros of a calibration that was not done.
    if (refusedCameraData())
        return;
    // The values go through the shared queue, not straight to the link, because their answers have
    // to be matched to the commands.
    CameraParamQueue::instance().start(cameraParamCommands());
}

void AreaMirrorCorrect::on_ReadCameraParamBtn_clicked()
{
    // Needs no link, since both calls take the values from the map and write them to the files.
    readCorrectParams();
    readCameraParams();
}

void AreaMirrorCorrect::onReceiveWirteCP()
{
    if (!DeviceParamFields::linkUp()) {
        qDebug() << "设备连接已断开，请确保已连接，再进行矫正";
        Prompt::message(this, QMessageBox::Critical, tr("错误"),
                        tr("设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!"), QMessageBox::Ok);
        return;
    }
    qDebug() << "接收矫正完成信号，将蓝光移回中间";
    // The guide light's command runs first in the queue: its "ok" must not
    // be taken for the answer to the first parameter.
    const QByteArray guide = QByteArrayLiteral("$VO=0\n");
    qDebug() << "send cmd : " << guide;
    // The guide light goes back in any case; the parameters only when
    // there is a correction to write.
    QList<CameraParamQueue::Entry> entries{{guide, false}};
    if (!refusedCameraData())
        entries += cameraParamCommands();
    // One call with the whole list keeps the order: guide light first, then the correction values,
    // then the distortion.
    CameraParamQueue::instance().start(entries);
}

void AreaMirrorCorrect::connectCameraWindow()
{
    // Known here only as a QObject, so its signals are looked up by text at run time. Without it
    // the page still works, just without the mirror boxes of the camera window.
    QObject *camera = ObjectRegistry::findObject(QStringLiteral("MainWindow"));
    if (!camera) {
        qDebug() << "相机窗口不存在，不连接其信号";
        return;
    }
    CameraParamQueue::instance().attachCameraWindow(camera);
    // The plain signature is for the lookup in the meta-object, and SIGNAL() is the form a
    // connection by text needs. Both must name the same signal.
    const struct
    {
        const char *name;
        const char *signal;
        QCheckBox *box;
    } mirrors[] = {{"SendMirrorXY(bool)", SIGNAL(SendMirrorXY(bool)), m_swap},
                   {"SendMirrorX(bool)", SIGNAL(SendMirrorX(bool)), m_reverseX},
                   {"SendMirrorY(bool)", SIGNAL(SendMirrorY(bool)), m_reverseY}};
    for (const auto &mirror : mirrors) {
        // A window that lacks one of these signals is passed over for that box. Connecting anyway
        // would fail with a warning at run time.
        if (camera->metaObject()->indexOfSignal(mirror.name) < 0)
            continue;
        QCheckBox *box = mirror.box;
        // A connection by text needs a slot to end in, which the relay provides for the lambda.
        // The page is the relay's parent, so both go together and no call can reach a deleted
        // page.
        auto *relay = new BoolSignalRelay([this, box](bool checked) { applyCameraMirror(box, checked); }, this);
        connect(camera, mirror.signal, relay, SLOT(relay(bool)));
    }
}

// The camera window's mirror boxes act exactly like clicks on this page's.
void AreaMirrorCorrect::applyCameraMirror(QCheckBox *box, bool checked)
{
    // Has to come first, because the slot for the two reversals reads the boxes and not its
    // argument. setChecked does not emit clicked, so the slot is called by hand below, and once
    // only.
    box->setChecked(checked);
    if (box == m_swap)
        on_cb_CF00_clicked(checked);
    else if (box == m_reverseX)
        on_cb_XReverse_clicked(checked);
    else
        on_cb_YReverse_clicked(checked);
}

// ---------------------------------------------------------------------------
// Test marks

QTabWidget *AreaMirrorCorrect::currentTabs() const
{
    // Tabs of the page that is shown. Any index other than 1 falls back to the first lens, so the
    // result is not null once the form is built.
    return m_stack->currentIndex() == 1 ? m_tabs1 : m_tabs0;
}

int AreaMirrorCorrect::lightIndex() const
{
    // Light number for the generated programs, worked out from the tab; refusedMark and the choice
    // of the power table use the same number.
    return FieldLensMarks::lightOfTab(currentTabs()->currentIndex());
}

int AreaMirrorCorrect::devicePower(int table, int percent) const
{
    // Looked up at each call, so a table registered after the page was opened is found too.
    // Without one the result is -1, which the mark slots take as a reason to send nothing.
    auto *mapping = qobject_cast<PowerMapping *>(ObjectRegistry::findObject(QStringLiteral("PowerMapping")));
    if (!mapping) {
        qWarning() << "功率映射表不存在，不发送测试图形";
        return -1;
    }
    return mapping->getOriginalPower(table, percent);
}

// Returns true when the caller has to stop, after telling the operator. Each of the mark slots
// asks this first, before it looks at any field.
bool AreaMirrorCorrect::refusedUnlinked()
{
    if (DeviceParamFields::linkUp())
        return false;
    Prompt::message(this, QMessageBox::Information, tr("提示"), tr(unlinkedText), QMessageBox::Ok);
    return true;
}

bool AreaMirrorCorrect::readTestFields(const QList<NumberField *> &fields)
{
    // The size is bounded by the field the controller reports now.
    m_size->setRange(0, CommandTable::patternField(CommonApi::GlobaDevParam));
    if (!NumberField::commitPending(this))
        return false;
    // Only the fields the caller's mark uses are checked, so an unusable size does not stop a dot.
    // The first one that fails ends the check.
    for (NumberField *field : fields) {
        if (!field->checkHeld())
            return false;
    }
    return true;
}

bool AreaMirrorCorrect::refusedMark(int light, int frequency, int pulse, std::optional<int> speed)
{
    JobChecks::TestMark mark;
    mark.light = light;
    // The frequency is handed over only when the source has a frequency row. A value in a hidden
    // field could not be corrected by the operator.
    if (FieldLensMarks::rows(getCurrentSourceType()) != FieldLensMarks::Rows::None)
        mark.frequency = frequency;
    mark.pulseWidth = pulse;
    mark.power = m_power->value();
    // The dot passes no speed and leaves this member unset; the rectangle and the text pass the
    // one from the field.
    if (speed)
        mark.speed = *speed;
    // The captions repeat the labels and units of the form, so that a refusal names the field as
    // the operator sees it.
    mark.frequencyCaption = tr("频率") + QStringLiteral("(kHz)");
    mark.powerCaption = tr("功率") + QStringLiteral("(%)");
    mark.speedCaption = tr("速度") + QStringLiteral("(mm/s)");
    return JobChecks(RegisteredComponents::facade(), this).refusedForTestMark(mark);
}

void AreaMirrorCorrect::on_btnSend0Dot_clicked()
{
    if (refusedUnlinked())
        return;
    // Only the fields the dot is made of: its place and speed are the
    // program's own.
    QList<NumberField *> used{m_power, m_exposure};
    // Fields in hidden rows are left out, since the operator could not see why a mark was refused
    // because of them.
    if (FieldLensMarks::rows(getCurrentSourceType()) != FieldLensMarks::Rows::None)
        used << m_frequency << m_pulse;
    if (!readTestFields(used))
        return;
    Quarvel *quarvel = RegisteredComponents::facade();
    const int light = lightIndex();
    const int frequency = int(m_frequency->value());
    const int pulse = int(m_pulse->value());
    // The order counts: link, fields, limits, then the power table. Nothing goes to the controller
    // until all of them have passed.
    if (refusedMark(light, frequency, pulse, std::nullopt))
        return;
    // The field holds per cent, and the mapping turns that into the device's own power value using
    // the table for this light. A negative result means there is no table.
    const int power = devicePower(FieldLensMarks::powerTable(light), int(m_power->value()));
    if (!quarvel || power < 0)
        return;
    const unsigned int dwell = unsigned(m_exposure->value());
    DeviceParamFields::sendLine(quarvel->genGRBLDot(light, 0, power, 1000, dwell, frequency, pulse));
}

void AreaMirrorCorrect::sendTrace(bool rectangle)
{
    if (refusedUnlinked())
        return;
    // Shared by the rectangle and the text, which differ in the size field and in the program
    // generated. Size is asked for only with the rectangle, so a bad size does not hold up the
    // text.
    QList<NumberField *> used{m_power, m_speed};
    if (rectangle)
        used << m_size;
    if (FieldLensMarks::rows(getCurrentSourceType()) != FieldLensMarks::Rows::None)
        used << m_frequency << m_pulse;
    if (!readTestFields(used))
        return;
    Quarvel *quarvel = RegisteredComponents::facade();
    const int light = lightIndex();
    const int frequency = int(m_frequency->value());
    const int pulse = int(m_pulse->value());
    // The generators take whole numbers; a fraction in the field is cut off, not rounded.
    const int speed = int(m_speed->value());
    if (refusedMark(light, frequency, pulse, speed))
        return;
    // Done after refusedMark, which works with the per cent value of the field and not with the
    // converted one.
    const int power = devicePower(FieldLensMarks::powerTable(light), int(m_power->value()));
    if (!quarvel || power < 0)
        return;
    // The text program has one size of its own.
    DeviceParamFields::sendLine(rectangle
                                    ? quarvel->genGRBLRect(light, int(m_size->value()), power, speed, frequency, pulse)
                                    : quarvel->genGRBLText(light, 0, power, speed, frequency, pulse));
}

void AreaMirrorCorrect::on_btnSend0Rect_clicked()
{
    sendTrace(true);
}

void AreaMirrorCorrect::on_btnSend0Text_clicked()
{
    sendTrace(false);
}

void AreaMirrorCorrect::on_CircleBtn_clicked()
{
    if (refusedUnlinked())
        return;
    // A power outside 1 to 100 % is refused by its field, not cut to it.
    if (!readTestFields({m_power, m_speed, m_size}))
        return;
    Quarvel *quarvel = RegisteredComponents::facade();
    // Takes table 0 whichever tab is selected, unlike the other marks, which choose the table by
    // light.
    const int power = devicePower(0, int(m_power->value()));
    if (!quarvel || power < 0)
        return;
    const double size = m_size->value();
    QPainterPath path;
    // The ellipse is a circle 50 scene units wide for each millimetre of the field: a size of 80
    // gives a width and height of 4000.
    path.addEllipse(0, 0, size * 50, size * 50);
    // No program is sent from here. The circle becomes an item of the scene, and the signal at the
    // end passes it on for continuous marking. If no item comes back, the previous circle is kept.
    QGraphicsItem *item = quarvel->addScenePathItem(path, false);
    if (!item)
        return;
    // The marking panel takes what it needs of the circle when it asks for
    // its data, so the previous one can go now.
    m_circle.reset(item);
    // Read, changed and written back as a whole, so that the item keeps its other parameters and
    // only speed and power come from the page.
    MARK_PARAM param = quarvel->getBaseParam(item);
    param.SPEED = m_speed->value();
    param.POWER_MIN = power;
    quarvel->setBaseParam(item, param);
    emit sendConsecutiveMarkCircle(item);
}

void AreaMirrorCorrect::on_btnStop_clicked()
{
    // A single control byte without a newline, not a line of text. Neither the link nor any field
    // is checked first, so a bad value on the page cannot hold up the stop.
    DeviceParamFields::sendLine(QByteArray(1, '\x18'));
}

void AreaMirrorCorrect::on_tabWidget_currentChanged(int index)
{
    if (index == 2) {
        // The guide light marks with the device's own power and speed; a
        // stored value outside the fields' ranges is named when a mark
        // uses it.
        const QVariantMap params = CommonApi::GlobaDevParam;
        // A missing or unreadable value empties the field instead of showing 0, so it cannot be
        // mistaken for a real setting of the device.
        const auto show = [](NumberField *field, const QVariant &stored) {
            bool ok = false;
            const double value = stored.toString().trimmed().toDouble(&ok);
            if (ok && std::isfinite(value))
                field->setValue(value);
            else
                field->clearValue();
        };
        show(m_power, params.value(QStringLiteral("$L302")));
        show(m_speed, params.value(QStringLiteral("$L300")));
        // Locked because the values are the device's own here; the other branch unlocks the fields
        // again.
        m_power->setEnabled(false);
        m_speed->setEnabled(false);
    } else {
        // The starting values of buildTestPanel. What the operator typed for power and speed does
        // not survive a change of tab, and the guide light's values are not left behind for a
        // laser.
        m_power->setValue(50);
        m_speed->setValue(1000);
        m_power->setEnabled(true);
        m_speed->setEnabled(true);
    }
    // The rows depend on the source behind the tab, so they are worked out again for both
    // branches.
    updateMarkRows();
}

void AreaMirrorCorrect::on_tabWidget_3_currentChanged(int index)
{
    // The second lens has its own tab widget but shares the one test panel, so the same rules
    // apply.
    on_tabWidget_currentChanged(index);
}

int AreaMirrorCorrect::getCurrentSourceType() const
{
    Quarvel *quarvel = RegisteredComponents::facade();
    // Combines the selected tab of the page on show with the list of sources. Without a facade the
    // list is empty.
    return FieldLensMarks::sourceType(currentTabs()->currentIndex(),
                                      quarvel ? quarvel->getLaserSources() : QList<int>());
}

void AreaMirrorCorrect::updateMarkRows()
{
    // Three cases: sources with pulse width and frequency show both rows, sources with None show
    // neither, and the rest show the frequency alone. The mark slots ask the same function which
    // fields to check, so display and check agree.
    const FieldLensMarks::Rows rows = FieldLensMarks::rows(getCurrentSourceType());
    for (QWidget *widget : std::as_const(m_pulseRow))
        widget->setVisible(rows == FieldLensMarks::Rows::PulseAndFrequency);
    for (QWidget *widget : std::as_const(m_frequencyRow))
        widget->setVisible(rows != FieldLensMarks::Rows::None);
}

void AreaMirrorCorrect::on_line_pluse_editingFinished()
{
}

// ---------------------------------------------------------------------------
// Ratios

void AreaMirrorCorrect::openRatio(const QString &field, const QString &title, bool logRed)
{
    QLineEdit *edit = findChild<QLineEdit *>(field);
    // The square marked, as the plain number the dialog reads.
    auto *dialog = new CalMirrorRotia(NumberRule::plainNumber(m_size->value()));
    // The dialog has no parent and deletes itself when closed, so nothing here may keep a plain
    // pointer to it; the guard below turns null at that moment.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setTitle(title);
    // Returns at once, unlike exec(). The correction happens later in the lambda, when the dialog
    // emits signalClose.
    dialog->show();
    const QPointer<CalMirrorRotia> guard(dialog);
    // The page is the context of this connection, so the lambda no longer runs once the page is
    // gone and the captured field pointer cannot be used too late.
    connect(dialog, &CalMirrorRotia::signalClose, this, [edit, guard, logRed] {
        if (!guard)
            return;
        // Read as the field's rule reads it ("1,000000" in French): a text it
        // cannot read must not count as a scale of 0. One it refuses is
        // committed as it stands, and its refusal names it.
        const QString plain = DeviceParamFields::plainText(edit);
        if (!plain.isEmpty())
            edit->setText(DeviceParamFields::localText(FieldLensMarks::correctedScale(plain, guard->getRatio())));
        // Closed only after the ratio has been read from it, since closing leads to its deletion.
        guard->close();
        if (logRed)
            qDebug() << "进行红光矫正比例";
        // setText alone does not emit editingFinished. Emitting it by hand makes the corrected
        // scale take the same way as a typed one: the field handler checks it and sends it.
        emit edit->editingFinished();
    });
    // The dialog must not outlive the field it corrects.
    connect(this, &QObject::destroyed, dialog, &QWidget::close);
}

// The digit in the button's name runs through the lights of the first lens as 0 to 2 and of the
// second as 3 to 5, as in ratioButtons. The codes must match lensCodes: Y4 is lens 1, light 1,
// tabs[1][1], which is "CF30".
void AreaMirrorCorrect::on_btnRotiaX0_clicked() { openRatio(QStringLiteral("line_CF07"), tr("红光横向方向校正比例"), true); }
void AreaMirrorCorrect::on_btnRotiaY0_clicked() { openRatio(QStringLiteral("line_CF08"), tr("红光纵向方向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaX1_clicked() { openRatio(QStringLiteral("line_CF09"), tr("蓝光横向方向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaY1_clicked() { openRatio(QStringLiteral("line_CF10"), tr("蓝光纵向方向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaX2_clicked() { openRatio(QStringLiteral("line_CF11"), tr("指引光横向方向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaY2_clicked() { openRatio(QStringLiteral("line_CF12"), tr("指引光纵向方向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaX3_clicked() { openRatio(QStringLiteral("line_CF27"), tr("红光横向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaY3_clicked() { openRatio(QStringLiteral("line_CF28"), tr("红光纵向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaX4_clicked() { openRatio(QStringLiteral("line_CF29"), tr("蓝光横向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaY4_clicked() { openRatio(QStringLiteral("line_CF30"), tr("蓝光纵向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaX5_clicked() { openRatio(QStringLiteral("line_CF31"), tr("指引光光横向校正比例"), false); }
void AreaMirrorCorrect::on_btnRotiaY5_clicked() { openRatio(QStringLiteral("line_CF32"), tr("指引光纵向方向校正比例"), false); }

// ---------------------------------------------------------------------------
// Galvo and camera correction

void AreaMirrorCorrect::sendGuideLight(int position)
{
    // Position 1 is sent before a correction starts. The matching "$VO=0", which brings the light
    // back to the middle, is queued by onReceiveWirteCP when the correction is done.
    const QByteArray command = QStringLiteral("$VO=%1\n").arg(position).toUtf8();
    DeviceParamFields::sendLine(command);
}

bool AreaMirrorCorrect::sendFieldSizeToCamera()
{
    const bool second = activeLensIndex() != 0;
    qDebug() << (second ? "场镜2：" : "场镜1：")
             << CommonApi::GlobaDevParam.value(second ? QStringLiteral("$FM11") : QStringLiteral("$FM01")).toString();
    // The camera window takes whole millimetres.
    // What the controller holds, not the field's text in the operator's
    // locale.
    const double range =
        CommonApi::GlobaDevParam.value(second ? QStringLiteral("$FM11") : QStringLiteral("$FM01")).toString().toDouble();
    // The fraction is cut off, so a range of 110.5 goes out as 110. A missing value reads as 0.
    RegisteredComponents::invoke("MainWindow", "SetFieldMirrorSize", Q_ARG(int, int(range)));
    // Handed back so that callers can pick further parameters of the same lens without asking
    // again.
    return second;
}

void AreaMirrorCorrect::setMirrorParams()
{
    const qint64 swap = wholeParam(QStringLiteral("CF00"));
    const qint64 reverse = wholeParam(QStringLiteral("3"));
    // Passes the stored state, not that of the boxes: bit 0 of CF00 is the swap, bits 0 and 1 of
    // "$3" are X and Y. A "$3" of 2 arrives as false for X and true for Y.
    RegisteredComponents::invoke("MainWindow", "setMirrorParams", Q_ARG(bool, swap & 1), Q_ARG(bool, reverse & 1),
                                 Q_ARG(bool, reverse & 2));
    qDebug() << "保存后XY交换：" << swap;
}

void AreaMirrorCorrect::on_MirrorCorrectionBtn_clicked()
{
    // Guide light and field size need the controller or its current values and are left out
    // without a link. The correction window opens in both cases.
    if (DeviceParamFields::linkUp()) {
        sendGuideLight(1);
        qDebug() << "send cmd : " << "$VO=1";
        sendFieldSizeToCamera();
    }
    RegisteredComponents::invoke("MainWindow", "OpenMirrorCorrectionWidget");
    setMirrorParams();
}

void AreaMirrorCorrect::on_NinePointsBtn_clicked()
{
    if (DeviceParamFields::linkUp()) {
        sendGuideLight(1);
        qDebug() << "准备进行相机矫正，将蓝光移动到左上角send cmd : " << "$VO=1";
        const bool second = sendFieldSizeToCamera();
        // X and Y scale from the first tab of the active lens, CF27 and CF28 for the second, CF07
        // and CF08 for the first. They are taken from the map, so an edit not yet sent does not
        // count.
        const double x = CommonApi::GlobaDevParam.value(second ? QStringLiteral("$CF27") : QStringLiteral("$CF07")).toDouble();
        const double y = CommonApi::GlobaDevParam.value(second ? QStringLiteral("$CF28") : QStringLiteral("$CF08")).toDouble();
        qDebug() << "scaleX：" << x;
        qDebug() << "scaleY：" << y;
        RegisteredComponents::invoke("MainWindow", "setXYScale", Q_ARG(double, x), Q_ARG(double, y));
    }
    // Only bit 0 of each value is used, and a missing parameter counts as off. This goes out
    // before the window is opened and does not depend on the link.
    RegisteredComponents::invoke("MainWindow", "SetLightStatus",
                                 Q_ARG(bool, wholeParam(QStringLiteral("LT00")) & 1),
                                 Q_ARG(bool, wholeParam(QStringLiteral("VL")) & 1));
    RegisteredComponents::invoke("MainWindow", "OpenCorrectionWidget");
    setMirrorParams();
}

// ---------------------------------------------------------------------------
// Control-state files

bool AreaMirrorCorrect::exportControlStates(const QString &path, QWidget *container, FileWriter::Result *result)
{
    // Edits, check boxes and radio buttons are recorded by object name, which importControlStates
    // uses to find them again. Renaming a control therefore makes its entry in older files go
    // unused.
    QList<ControlStateFile::Record> records;
    for (QLineEdit *edit : container->findChildren<QLineEdit *>())
        records.append({ControlStateFile::Kind::Edit, edit->objectName(), edit->text(), false});
    for (QCheckBox *box : container->findChildren<QCheckBox *>())
        records.append({ControlStateFile::Kind::Check, box->objectName(), QString(), box->isChecked()});
    for (QRadioButton *radio : container->findChildren<QRadioButton *>())
        records.append({ControlStateFile::Kind::Radio, radio->objectName(), QString(), radio->isChecked()});
    const FileWriter::Result written = FileWriter::write(path, ControlStateFile::write(records));
    // The pointer is optional: a caller that only needs success or failure can pass null and use
    // the return value.
    if (result)
        *result = written;
    return bool(written);
}

bool AreaMirrorCorrect::importControlStates(const QString &path, QWidget *container)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Prompt::message(this, QMessageBox::Critical, tr("错误"), tr("无法打开场镜文件进行读取!"), QMessageBox::Ok);
        return false;
    }
    // The amount read is limited, so a huge file chosen by mistake does not fill the memory. The
    // map holds one record for each key.
    const QMap<QString, ControlStateFile::Record> records =
        ControlStateFile::read(file.read(DeviceParamFile::sizeLimit));
    file.close();
    // A file of no records is no control-state file: importing it would
    // report success and only re-send the lens.
    if (records.isEmpty()) {
        Prompt::message(this, QMessageBox::Critical, tr("错误"),
                        tr("文件中没有可导入的场镜参数，不是校正文件。") + QLatin1Char('\n')
                            + tr("文件：%1").arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Ok);
        return false;
    }
    // The whole file is checked before anything of it is used: a value the
    // controller or the field would not take leaves the page and the
    // controller as they are, and is named.
    QStringList refused;
    // First of two rounds, and it changes nothing. All refused values are gathered, so the
    // operator sees the whole list in one message instead of one at a time.
    for (const ControlStateFile::Record &record : records) {
        if (record.kind != ControlStateFile::Kind::Edit)
            continue;
        auto *edit = container->findChild<QLineEdit *>(record.name);
        // A record whose control is not on this page is passed over in both rounds and does not
        // spoil the import.
        if (!edit)
            continue;
        const QString code = DeviceParamFields::codeOf(edit->objectName());
        QString why;
        // Test fields are judged by their own rule, parameter fields by the controller's limits
        // for the code. Text is read with the C locale, so a decimal point means the same on every
        // machine.
        if (auto *field = qobject_cast<NumberField *>(edit)) {
            const NumberRule::Reading reading = field->rule().read(record.text, QLocale::c());
            why = field->rule().refusal(reading, QLocale::c());
        } else if (!code.isEmpty()) {
            why = CommandGate::valueRefusal(code, record.text.trimmed(), CommonApi::GlobaDevParam);
        }
        if (!why.isEmpty())
            refused << why;
    }
    if (!refused.isEmpty()) {
        qWarning() << "场镜文件中有不可用的值，未导入：" << path << refused;
        Prompt::message(this, QMessageBox::Warning, tr("提示"),
                        tr("“%1”中有控制器不接受的值，文件未导入：").arg(QDir::toNativeSeparators(path))
                            + QLatin1Char('\n') + refused.join(QLatin1Char('\n')),
                        QMessageBox::Ok);
        return false;
    }
    // Second round, reached only when nothing was refused. It applies the values and sends the
    // parameters as it goes.
    for (const ControlStateFile::Record &record : records) {
        if (record.kind == ControlStateFile::Kind::Check) {
            if (auto *box = container->findChild<QCheckBox *>(record.name))
                box->setChecked(record.checked);
        } else if (record.kind == ControlStateFile::Kind::Edit) {
            auto *edit = container->findChild<QLineEdit *>(record.name);
            if (!edit)
                continue;
            if (auto *field = qobject_cast<NumberField *>(edit)) {
                // The same reading passed the rule in the first round, so its value can be used
                // without another check. A test field sends nothing to the controller.
                field->setValue(field->rule().read(record.text, QLocale::c()).value);
                continue;
            }
            const QString code = DeviceParamFields::codeOf(edit->objectName());
            if (code.isEmpty())
                continue;
            // The file goes to the controller whole, also the values the
            // page already shows; a work range with its twin first.
            const QString text = record.text.trimmed();
            // Same order as after an edit by hand: companion code, "$130", then the field's own
            // code below. Setting the text of an edit does not emit editingFinished, so
            // lineEditClicked would not do it.
            for (const LensCodes &codes : lensCodes) {
                if (code == QLatin1String(codes.range)
                    && DeviceParamFields::sendSetting(QLatin1String(codes.rangeTwin), text))
                    CommonApi::GlobaDevParam.insert(QStringLiteral("$130"), text);
            }
            // Only a value that went out is shown and marked as sent. Otherwise the field keeps
            // what it had, and page and controller do not drift apart.
            if (DeviceParamFields::sendSetting(code, text)) {
                edit->setText(DeviceParamFields::localText(text));
                DeviceParamFields::markSent(edit);
            }
        }
        // Radio buttons are not applied: the lens follows from the buttons
        // as they stand when the import ends.
    }
    return true;
}

void AreaMirrorCorrect::on_useFileCheckBox_stateChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    m_import->setEnabled(enabled);
    m_export->setEnabled(enabled);
    m_filePath->setEnabled(enabled);
}

void AreaMirrorCorrect::on_useFileBtn1_clicked()
{
    if (!DeviceParamFields::linkUp()) {
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr(unlinkedText),
                        QMessageBox::Ok);
        return;
    }
    const QString path = Prompt::openFileName(this, tr("导入设置"), QString(), tr("配置文件 (*.ini)"));
    // A cancelled dialog also empties the path field, so it does not go on showing the file of an
    // earlier import.
    if (path.isEmpty()) {
        m_filePath->setText(QString());
        return;
    }
    // The reason has already been shown by importControlStates. This message closes the attempt,
    // and the path stays visible so that the operator sees which file it was.
    if (!importControlStates(path, this)) {
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr("场镜矫正参数设置导入失败!"), QMessageBox::Ok);
        m_filePath->setText(path);
        return;
    }
    const int lens = m_lens0->isChecked() ? 0 : 1;
    // The same state and commands as in switchLens, but without a question, since choosing the
    // file was the operator's consent. Map and "fm" are set before the command goes out.
    DeviceStatusMap.insert(QStringLiteral("fm"), lens);
    CommonApi::GlobaDevParam.insert(QStringLiteral("$$HW05"), lens);
    m_stack->setCurrentIndex(lens);
    DeviceParamFields::sendLine(QStringLiteral("$FM=%1\n").arg(lens).toUtf8());
    DeviceParamFields::sendLine(QByteArrayLiteral("?\n"));
    Prompt::message(this, QMessageBox::Information, tr("成功"), tr("校正文件已成功导入!"), QMessageBox::Ok);
    m_filePath->setText(path);
}

void AreaMirrorCorrect::on_useFileBtn2_clicked()
{
    if (!DeviceParamFields::linkUp()) {
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr(unlinkedText),
                        QMessageBox::Ok);
        return;
    }
    // Suggests a file next to the program; the operator may choose any other place.
    const QString path = Prompt::saveFileName(this, tr("导出设置"),
                                              QCoreApplication::applicationDirPath() + QStringLiteral("/")
                                                  + tr("校正文件"),
                                              tr("配置文件 (*.ini)"));
    if (path.isEmpty())
        return;
    // Carries the reason of a failed write into the message below, next to the general text.
    FileWriter::Result written;
    if (exportControlStates(path, this, &written))
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr("标定文件导出成功"), QMessageBox::Ok);
    else
        Prompt::message(this, QMessageBox::Critical, tr("错误"),
                        tr("无法打开场镜文件进行写入!") + QLatin1Char('\n') + written.message(), QMessageBox::Ok);
}

// ---------------------------------------------------------------------------
// Device-parameter files

void AreaMirrorCorrect::on_exportGlobalBtn_clicked()
{
    // Refused without a link, since the file is meant to hold what the controller reports and the
    // map may be empty or out of date then.
    if (!DeviceParamFields::linkUp()) {
        Prompt::message(this, QMessageBox::Critical, tr("错误"), tr("请先连接设备!"), QMessageBox::Ok);
        return;
    }
    const QString path = Prompt::saveFileName(this, tr("另存为"), QString(), QStringLiteral("(*.cfg)"));
    if (path.isEmpty())
        return;
    // Writes from the whole map, so parameters that have no field on this page are handed over
    // too.
    const QByteArray content = DeviceParamFile::write(CommonApi::GlobaDevParam);
    const FileWriter::Result written = FileWriter::write(path, content);
    // Only a failure is reported; a successful export ends without a message.
    if (!written) {
        qDebug() << "Failed to open file for writing:" << path << written.reason();
        Prompt::message(this, QMessageBox::Critical, tr("错误"),
                        tr("无法打开文件进行写入!") + QLatin1Char('\n') + written.message(), QMessageBox::Ok);
    }
}

void AreaMirrorCorrect::on_importGlobalBtn_clicked()
{
    const QString path = Prompt::openFileName(this, tr("导入设置"), QString(), tr("配置文件 (*.cfg)"));
    if (path.isEmpty())
        return;
    // Whatever is refused is said with the file and the reason, and leaves
    // the controller, the map and the vision files as they were.
    const auto refuse = [this, &path](const QString &reason) {
        Prompt::message(this, QMessageBox::Critical, tr("错误"),
                        tr("配置文件有错误!") + QLatin1Char('\n') + reason + QLatin1Char('\n')
                            + tr("文件：%1").arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Ok);
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Failed to open file for reading:" << path;
        refuse(tr("无法读取文件：%1").arg(file.errorString()));
        return;
    }
    // Checked before anything is read, so a wrong and very large file costs no memory.
    if (file.size() > DeviceParamFile::sizeLimit) {
        refuse(tr("文件过大，不是参数文件。"));
        return;
    }
    // The read has its own bound as well: a file that grows after the size check still yields no
    // more than one byte above the limit.
    const QByteArray content = file.read(DeviceParamFile::sizeLimit + 1);
    // Parsed completely before the first command is sent, so a file refused in the checks below
    // has changed nothing.
    const DeviceParamFile::Import imported = DeviceParamFile::read(content);
    if (imported.status == DeviceParamFile::Import::Status::NotAnObject) {
        refuse(tr("文件不是参数文件（应为一个 JSON 对象）。"));
        return;
    }
    if (imported.status == DeviceParamFile::Import::Status::TooFewMembers) {
        refuse(tr("文件只有 %1 个参数，至少应有 %2 个。").arg(imported.members).arg(DeviceParamFile::minimumMembers));
        return;
    }
    // A skipped entry does not stop the import; it is written to the log and the rest goes on.
    for (const QString &skipped : imported.skipped)
        qWarning() << "配置项未发送：" << skipped;
    // Without a link nothing is sent and the map stays unchanged. The steps after this block still
    // run and work on the map as it is.
    if (DeviceParamFields::linkUp()) {
        for (const auto &setting : imported.settings) {
            // The first part of a setting serves both as the command's name and as the key in the
            // map, so it is used unchanged in both places.
            const QString command = setting.first + QLatin1Char('=') + setting.second + QLatin1Char('\n');
            qDebug() << "cmd:" << command;
            DeviceParamFields::sendLine(command.toUtf8());
            // What was not sent stays as the controller holds it.
            CommonApi::GlobaDevParam.insert(setting.first, setting.second);
        }
        // Handed over once after the loop, so the receivers get the finished map and not one state
        // for each setting.
        RegisteredComponents::pushDevParams(CommonApi::GlobaDevParam);
    }
    // The import may have changed the camera values of the active lens, so the files are rewritten
    // from the map before the camera window is told to update.
    readAllCorrectParams();
    RegisteredComponents::invoke("MainWindow", "updateCameraParams");
}
