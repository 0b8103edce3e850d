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

// How the view is saved as an image: file name, resolution and format. OK
// accepts the dialog only with a name and both sizes in their range (a
// refusal is named in a box); its owner reads the values when it is
// accepted.
class SOLVANE_EXPORT SnapShotSettingDialog : public QDialog
{
    Q_OBJECT

public:
    enum ImageFormat { PNG = 0, JPEG = 1, TIFF = 2 };

    explicit SnapShotSettingDialog(QWidget *parent = nullptr);
    ~SnapShotSettingDialog() override;

    QString getFileName() const;
    // The largest width or height, pixels.
    static constexpr int largestSide = 16384;

    // The size in force; -1 when there is none.
    qint64 getResWidth() const;
    qint64 getResHeight() const;
    // The canonical text of the chosen format: "PNG", "JPG" or "TIFF".
    QString getFileFormat() const;

    // Case-sensitive; "JPEG" and "JPG" both name JPEG.
    std::optional<ImageFormat> getFormatFromString(const std::string &text) const;
    // Throws std::out_of_range for a value outside the enumeration.
    std::string getStringFromFormat(ImageFormat format) const;
    std::vector<std::string> getSupportedFormats() const;

public slots:
    void accept() override;

private:
    void initUI();

    Ui::SnapShotSettingDialog *ui;
    QRegularExpressionValidator *m_nameValidator = nullptr;
    std::unordered_map<int, std::string> m_formatTexts;
    std::unordered_map<std::string, ImageFormat> m_textFormats;
};
