#pragma once

#include "SolvaneGlobal.h"

#include <QDialog>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QRegularExpressionValidator;

namespace Ui {
class SnapShotSettingDialog;
}

// How the view is saved as an image: file name, resolution and format. The
// dialog only collects the values; its owner reads them when it is accepted.
class SOLVANE_EXPORT SnapShotSettingDialog : public QDialog
{
    Q_OBJECT

public:
    enum ImageFormat { PNG = 0, JPEG = 1, TIFF = 2 };

    explicit SnapShotSettingDialog(QWidget *parent = nullptr);
    ~SnapShotSettingDialog() override;

    QString getFileName() const;
    // The field as a base-10 number; -1 when it is none or not above 0.
    qint64 getResWidth() const;
    qint64 getResHeight() const;
    // The canonical text of the chosen format: "PNG", "JPG" or "TIFF".
    QString getFileFormat() const;

    // Case-sensitive; "JPEG" and "JPG" both name JPEG.
    std::optional<ImageFormat> getFormatFromString(const std::string &text) const;
    // Throws std::out_of_range for a value outside the enumeration.
    std::string getStringFromFormat(ImageFormat format) const;
    std::vector<std::string> getSupportedFormats() const;

private:
    void initUI();

    Ui::SnapShotSettingDialog *ui;
    QRegularExpressionValidator *m_nameValidator = nullptr;
    QRegularExpressionValidator *m_sizeValidator = nullptr;
    std::unordered_map<int, std::string> m_formatTexts;
    std::unordered_map<std::string, ImageFormat> m_textFormats;
};
