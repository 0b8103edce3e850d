#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QGraphicsItem;
class NumberField;
class QPushButton;
class QRadioButton;
class Quarvel;

// The outline dialog: offset distance, corner style and direction of an
// outline around the first selected object, previewed live on the canvas.
// OK removes the preview and hands the four values on; the second tool bar
// then makes the lasting outline object. Cancel or closing only removes
// the preview.
class OutlineParamWidget : public QWidget
{
    Q_OBJECT
public:
    // The largest offset and distance the window takes, mm.
    static constexpr double maximumDistance = 1000;

    explicit OutlineParamWidget(QWidget *parent = nullptr);
    ~OutlineParamWidget() override;

    // Back to the defaults (1 mm outward, square corners) with a first preview.
    void initWidget();
    QGraphicsItem *previewItem() const { return m_preview; }

signals:
    void sendOutLineParam(QList<double> list);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_AngleSquareRB_clicked();
    void on_RoundedAngleRB_clicked();
    void on_RightAngleRB_clicked();
    void on_TurnInRB_clicked();
    void on_TurnOutRB_clicked();
    void on_InnerDoubleRB_clicked();
    void on_ExternalDoubleRB_2_clicked();
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

private:
    void buildForm();
    void refreshPreview();
    void dropPreview();

    Quarvel *m_facade = nullptr;
    QList<double> m_params;
    double m_distance = 1.0;
    int m_corner = 0;
    int m_direction = 1;
    double m_borderDistance = 0.0;
    QGraphicsItem *m_preview = nullptr;

    QRadioButton *m_square = nullptr;
    QRadioButton *m_rounded = nullptr;
    QRadioButton *m_rightAngle = nullptr;
    QRadioButton *m_turnIn = nullptr;
    QRadioButton *m_turnOut = nullptr;
    QRadioButton *m_outerDouble = nullptr;
    QRadioButton *m_innerDouble = nullptr;
    NumberField *m_offsetEdit = nullptr; // the offset distance
    NumberField *m_borderEdit = nullptr; // the distance between the borders
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
