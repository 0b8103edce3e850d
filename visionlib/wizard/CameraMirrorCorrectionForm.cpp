/*
 * Builds the wizard's widget tree and fills in its captions. setupUi creates the controls row by
 * row, puts the step buttons on six stacked pages and then calls retranslateUi, which can also run
 * alone later to change the language. The control pointers have no value until setupUi has run, so
 * it must come first. The object names given here tie the controls to the wizard's slots, so they
 * are part of the program's behaviour.
 */
#include "wizard/CameraMirrorCorrectionForm.h"

#include "correctionwindow/ImageViewer.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Ui {

namespace {

// Makes a child widget of the given type and names it. The parent owns the child and deletes it
// with itself, so the Ui class frees nothing. The name must keep the member's spelling, letter for
// letter, because the wizard's slots are looked up by it.
template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Adds an empty page to the stack. The stack numbers its pages in the order of these calls,
// starting at 0, so page_3 has index 2.
QWidget *page(QStackedWidget *stack, const char *name)
{
    auto *widget = named<QWidget>(stack, name);
    stack->addWidget(widget);
    return widget;
}

// Starts a page's row with a stretch; setupUi closes it with another after the last control, and
// the two together keep the controls centred.
QHBoxLayout *row(QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addStretch();
    return layout;
}

// Lends tr() the translation context CameraMirrorCorrection, since the Ui class is no QObject and
// has none of its own. Translations are looked up under that name, so changing it would lose them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CameraMirrorCorrection)
};

} // namespace

void CameraMirrorCorrection::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("CameraMirrorCorrection"));
    form->resize(1056, 693);
    auto *outer = new QVBoxLayout(form);

    auto *steps = new QHBoxLayout;
    cameraCorrectionBtn = named<QPushButton>(form, "cameraCorrectionBtn");
    label = named<QLabel>(form, "label");
    redLightBtn = named<QPushButton>(form, "redLightBtn");
    label_3 = named<QLabel>(form, "label_3");
    frameCorrectionBtn = named<QPushButton>(form, "frameCorrectionBtn");
    // The step captions only name the order of the work.
    for (QPushButton *caption : {cameraCorrectionBtn, redLightBtn, frameCorrectionBtn}) {
        // They look like buttons but take no clicks, and the next line keeps the keyboard off
        // them; disabling them instead would grey them out.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption->setFocusPolicy(Qt::NoFocus);
    }
    for (QLabel *arrow : {label, label_3}) {
        arrow->setFixedSize(40, 24);
        arrow->setStyleSheet(QStringLiteral("image: url(:/image/icon_sources/right.png);"));
    }
    steps->addStretch();
    // The element type is spelled out because the list mixes buttons and labels, from which the
    // compiler can deduce no common type.
    for (QWidget *widget : std::initializer_list<QWidget *> {cameraCorrectionBtn, label, redLightBtn, label_3,
                                                             frameCorrectionBtn})
        steps->addWidget(widget);
    steps->addStretch();
    outer->addLayout(steps);

    auto *camera = new QHBoxLayout;
    FocusBtn = named<QPushButton>(form, "FocusBtn");
    checkBox_Enable = named<QCheckBox>(form, "checkBox_Enable");
    checkBox_Open = named<QCheckBox>(form, "checkBox_Open");
    label_5 = named<QLabel>(form, "label_5");
    ExposureSlider = named<QSlider>(form, "ExposureSlider");
    ExposureSlider->setOrientation(Qt::Horizontal);
    // The range must come before the value: a new slider runs from 0 to 99 and would turn -3 into
    // 0. The limits are those of WizardFieldRules::exposure and must change together with them.
    ExposureSlider->setRange(-13, -1);
    ExposureSlider->setPageStep(1);
    ExposureSlider->setValue(-3);
    lineEdit_Exposure = named<NumberField>(form, "lineEdit_Exposure");
    lineEdit_Exposure->setMaximumWidth(50);
    label_6 = named<QLabel>(form, "label_6");
    FillLightSlider = named<QSlider>(form, "FillLightSlider");
    FillLightSlider->setOrientation(Qt::Horizontal);
    for (QWidget *widget : std::initializer_list<QWidget *> {FocusBtn, checkBox_Enable, checkBox_Open, label_5,
                                                             ExposureSlider, lineEdit_Exposure, label_6,
                                                             FillLightSlider})
        camera->addWidget(widget);
    outer->addLayout(camera);

    auto *marking = new QHBoxLayout;
    label_10 = named<QLabel>(form, "label_10");
    spinBox_power = named<NumberField>(form, "spinBox_power");
    spinBox_power->setMaximumWidth(70);
    label_11 = named<QLabel>(form, "label_11");
    label_9 = named<QLabel>(form, "label_9");
    spinBox_speed = named<NumberField>(form, "spinBox_speed");
    spinBox_speed->setMaximumWidth(70);
    label_12 = named<QLabel>(form, "label_12");
    for (QWidget *widget :
         std::initializer_list<QWidget *> {label_10, spinBox_power, label_11, label_9, spinBox_speed, label_12})
        marking->addWidget(widget);
    marking->addStretch();
    outer->addLayout(marking);

    auto *pictures = new QHBoxLayout;
    imageView = named<ImageViewer>(form, "imageView");
    imageView->setMinimumSize(500, 400);
    label_4 = named<QLabel>(form, "label_4");
    label_4->setMinimumSize(500, 400);
    label_4->setAlignment(Qt::AlignCenter);
    pictures->addWidget(imageView);
    pictures->addWidget(label_4);
    // Stretch 1 gives the spare height of a larger window to the pictures, as the other rows have
    // no stretch.
    outer->addLayout(pictures, 1);

    labelHint = named<QLabel>(form, "labelHint");
    labelHint->setWordWrap(true);
    outer->addWidget(labelHint);

    stackedWidget = named<QStackedWidget>(form, "stackedWidget");
    QWidget *choice = page(stackedWidget, "page");
    QWidget *capture = page(stackedWidget, "page_2");
    QWidget *circles = page(stackedWidget, "page_3");
    QWidget *finish = page(stackedWidget, "page_4");
    QWidget *field = page(stackedWidget, "page_5");
    QWidget *galvo = page(stackedWidget, "page_6");

    correctCameraBtn = named<QPushButton>(choice, "correctCameraBtn");
    ManualCorBtn = named<QPushButton>(choice, "ManualCorBtn");
    VisualCorBtn = named<QPushButton>(choice, "VisualCorBtn");
    PreviousPageBtn = named<QPushButton>(capture, "PreviousPageBtn");
    calibrationCameraBtn = named<QPushButton>(capture, "calibrationCameraBtn");
    label_7 = named<QLabel>(circles, "label_7");
    lineEdit = named<QLineEdit>(circles, "lineEdit");
    lineEdit->setMaximumWidth(60);
    label_8 = named<QLabel>(circles, "label_8");
    sendNineCircle = named<QPushButton>(circles, "sendNineCircle");
    grab4Dot = named<QPushButton>(circles, "grab4Dot");
    correct9CirrcesBtn = named<QPushButton>(circles, "correct9CirrcesBtn");
    AutoCorrectionBtn = named<QPushButton>(circles, "AutoCorrectionBtn");
    CorrectFinishBtn = named<QPushButton>(finish, "CorrectFinishBtn");
    PerspectiveTransformationBtn = named<QPushButton>(field, "PerspectiveTransformationBtn");
    visionCorrectionBtn = named<QPushButton>(galvo, "visionCorrectionBtn");
    skipCameraBtn = named<QPushButton>(galvo, "skipCameraBtn");

    // Each page with its controls from left to right. Having the page as parent does not place a
    // control: one left out of this list would get no position from a layout.
    const QList<QPair<QWidget *, QList<QWidget *>>> pages {
        {choice, {correctCameraBtn, ManualCorBtn, VisualCorBtn}},
        {capture, {PreviousPageBtn, calibrationCameraBtn}},
        {circles, {label_7, lineEdit, label_8, sendNineCircle, grab4Dot, correct9CirrcesBtn, AutoCorrectionBtn}},
        {finish, {CorrectFinishBtn}},
        {field, {PerspectiveTransformationBtn}},
        {galvo, {visionCorrectionBtn, skipCameraBtn}}};
    for (const auto &entry : pages) {
        QHBoxLayout *layout = row(entry.first);
        for (QWidget *widget : entry.second)
            layout->addWidget(widget);
        layout->addStretch();
    }
    outer->addWidget(stackedWidget);

    retranslateUi(form);
    stackedWidget->setCurrentIndex(0);
    // Needs the finished tree: it finds the controls by name among the form's descendants, on
    // hidden pages too. As it comes last, nothing set above, such as the slider's value, has
    // reached a slot connected by name.
    QMetaObject::connectSlotsByName(form);
}

void CameraMirrorCorrection::retranslateUi(QWidget *form)
{
    form->setWindowTitle(Texts::tr("Form"));
    cameraCorrectionBtn->setText(Texts::tr("相机校正"));
    redLightBtn->setText(Texts::tr("红光"));
    frameCorrectionBtn->setText(Texts::tr("幅面校正"));
    FocusBtn->setText(Texts::tr("自动对焦"));
    checkBox_Enable->setText(Texts::tr("使能补光灯"));
    checkBox_Open->setText(Texts::tr("开启补光灯"));
    label_5->setText(Texts::tr("曝光"));
    label_6->setText(Texts::tr("补光灯"));
    label_10->setText(Texts::tr("加工功率"));
    label_11->setText(Texts::tr("  %"));
    label_9->setText(Texts::tr("加工速度"));
    label_12->setText(Texts::tr("（mm/s）"));
    correctCameraBtn->setText(Texts::tr("重新矫正相机"));
    ManualCorBtn->setText(Texts::tr("手动矫正"));
    VisualCorBtn->setText(Texts::tr("视觉矫正"));
    PreviousPageBtn->setText(Texts::tr("上一张"));
    calibrationCameraBtn->setText(Texts::tr("预览"));
    label_7->setText(Texts::tr("范围"));
    // A starting value, not a caption; setupUi itself sets none and relies on this call.
    lineEdit->setText(Texts::tr("80"));
    label_8->setText(Texts::tr("%"));
    sendNineCircle->setText(Texts::tr("发送九个圆"));
    grab4Dot->setText(Texts::tr("抓取图像"));
    correct9CirrcesBtn->setText(Texts::tr("手动矫正"));
    AutoCorrectionBtn->setText(Texts::tr("自动矫正"));
    CorrectFinishBtn->setText(Texts::tr("完成"));
    PerspectiveTransformationBtn->setText(Texts::tr("幅面校正"));
    visionCorrectionBtn->setText(Texts::tr("进行振镜校正"));
    skipCameraBtn->setText(Texts::tr("幅面校正"));
}

} // namespace Ui
