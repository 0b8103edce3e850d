#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class Quarvel;

// The about window: the software version and, while the command link is up,
// the connected controller's identity. A double click on the serial number
// shows it as a barcode in a small window beside the about window.
class HelpWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWidget(QWidget *parent = nullptr);
    ~HelpWidget() override;

    static QString softwareVersion() { return QStringLiteral("1.1.0.202610131653"); }

    QWidget *barcodePopup() const { return m_barcodePopup; }
    // Where the barcode window goes: right of the about window, or left of it
    // when the available area ends first; lifted to end 10 pixels above the
    // area's bottom.
    static QPoint barcodePosition(const QRect &aboutGlobal, int snLabelY, const QSize &popup, const QRect &available);

public slots:
    void on_pushButton_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool toggleBarcode();
    QLabel *addValueRow(QWidget *section, const QString &caption, const char *valueName);

    QPointer<QWidget> m_barcodePopup;
    Quarvel *m_quarvel = nullptr;
    QLabel *m_snLabel = nullptr;
};
