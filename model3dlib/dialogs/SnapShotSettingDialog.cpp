#include "dialogs/SnapShotSettingDialog.h"

#include "ui_SnapShotSettingDialog.h"
#include "window/ModelPrompt.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
qint64 heldSize(const NumberField *field)
{
    return field->hasValue() && field->value() > 0 ? qint64(field->value()) : -1;
}

// "分辨率(宽×高)" names both size fields: "分辨率 宽", "分辨率 高".
QString sizeCaption(const QLabel *label, const QString &side)
{
    QString caption = label->text().trimmed();
    const qsizetype bracket = caption.indexOf(QLatin1Char('('));
    if (bracket > 0)
        caption.truncate(bracket);
    return caption.trimmed() + QLatin1Char(' ') + side;
}
} // namespace

SnapShotSettingDialog::SnapShotSettingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SnapShotSettingDialog)
    , m_formatTexts {{PNG, "PNG"}, {JPEG, "JPG"}, {TIFF, "TIFF"}}
    , m_textFormats {{"PNG", PNG}, {"JPG", JPEG}, {"JPEG", JPEG}, {"TIFF", TIFF}}
{
    ui->setupUi(this);
    initUI();
}

SnapShotSettingDialog::~SnapShotSettingDialog()
{
    delete ui;
}

void SnapShotSettingDialog::initUI()
{
    // The name becomes a file name beside the program: no folders, points
    // or blanks can slip into it.
    m_nameValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[a-zA-Z0-9_]+$")), this);
    ui->fileNameLe->setValidator(m_nameValidator);
    ui->fileNameLe->setText(QStringLiteral("temp"));
    // Whole pixels, up to the largest picture every OpenGL 4.3 driver must
    // render off screen; a larger one would not be written at all.
    ui->resWidthLe->setRule(
        NumberRule::closed(sizeCaption(ui->label_2, tr("宽")), QStringLiteral("px"), 1, largestSide, 0));
    ui->resHeightLe->setRule(
        NumberRule::closed(sizeCaption(ui->label_2, tr("高")), QStringLiteral("px"), 1, largestSide, 0));
    ui->resWidthLe->setValue(1024);
    ui->resHeightLe->setValue(1024);
    ui->fileFormationCmb->addItem(QStringLiteral("PNG"), QStringLiteral("png"));
    ui->fileFormationCmb->addItem(QStringLiteral("JPG"), QStringLiteral("jpg"));
    ui->fileFormationCmb->addItem(QStringLiteral("TIFF"), QStringLiteral("tiff"));
    ui->fileFormationCmb->setCurrentIndex(0);
    // A click on OK leaves the focus in the field being typed in, so that
    // OK itself commits the text and a refusal stops it (see accept).
    for (QAbstractButton *button : ui->snapShotSettingBtns->buttons())
        button->setFocusPolicy(Qt::NoFocus);
}

void SnapShotSettingDialog::accept()
{
    // Typed text first: a refused one has been named in a box of its own.
    if (!NumberField::commitPending(this) || !NumberField::checkHeld({ui->resWidthLe, ui->resHeightLe}))
        return;
    if (ui->fileNameLe->text().isEmpty()) {
        ModelPrompt::box(this, QMessageBox::Warning, tr("提示"), tr("请输入文件名：图片以它为名保存。"));
        ui->fileNameLe->setFocus();
        return;
    }
    QDialog::accept();
}

QString SnapShotSettingDialog::getFileName() const
{
    return ui->fileNameLe->text();
}

qint64 SnapShotSettingDialog::getResWidth() const
{
    return heldSize(ui->resWidthLe);
}

qint64 SnapShotSettingDialog::getResHeight() const
{
    return heldSize(ui->resHeightLe);
}

QString SnapShotSettingDialog::getFileFormat() const
{
    const std::optional<ImageFormat> format = getFormatFromString(ui->fileFormationCmb->currentText().toStdString());
    return format ? QString::fromStdString(getStringFromFormat(*format)) : QString();
}

std::optional<SnapShotSettingDialog::ImageFormat> SnapShotSettingDialog::getFormatFromString(const std::string &text) const
{
    const auto found = m_textFormats.find(text);
    if (found == m_textFormats.end())
        return std::nullopt;
    return found->second;
}

std::string SnapShotSettingDialog::getStringFromFormat(ImageFormat format) const
{
    return m_formatTexts.at(int(format));
}

std::vector<std::string> SnapShotSettingDialog::getSupportedFormats() const
{
    return {"PNG", "JPG", "TIFF"};
}
