#include "dialogs/SnapShotSettingDialog.h"

#include "ui_SnapShotSettingDialog.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
qint64 positiveNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok && value > 0 ? value : -1;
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
    m_sizeValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]+$")), this);
    ui->fileNameLe->setValidator(m_nameValidator);
    ui->resWidthLe->setValidator(m_sizeValidator);
    ui->resHeightLe->setValidator(m_sizeValidator);
    ui->fileNameLe->setText(QStringLiteral("temp"));
    ui->resWidthLe->setText(QStringLiteral("1024"));
    ui->resHeightLe->setText(QStringLiteral("1024"));
    ui->fileFormationCmb->addItem(QStringLiteral("PNG"), QStringLiteral("png"));
    ui->fileFormationCmb->addItem(QStringLiteral("JPG"), QStringLiteral("jpg"));
    ui->fileFormationCmb->addItem(QStringLiteral("TIFF"), QStringLiteral("tiff"));
    ui->fileFormationCmb->setCurrentIndex(0);
}

QString SnapShotSettingDialog::getFileName() const
{
    return ui->fileNameLe->text();
}

qint64 SnapShotSettingDialog::getResWidth() const
{
    return positiveNumber(ui->resWidthLe->text());
}

qint64 SnapShotSettingDialog::getResHeight() const
{
    return positiveNumber(ui->resHeightLe->text());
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
