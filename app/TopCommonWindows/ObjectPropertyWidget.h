#pragma once

#include "IResizable.h"
#include "canvas/items/ItemRecords.h"

#include <QList>
#include <QMap>
#include <QWidget>

class ConfigSettings;
class QCheckBox;
class QGraphicsItem;
class QGridLayout;
class QLabel;
class NumberField;
class QLineEdit;
class QRadioButton;
class Quarvel;

// The narrow bar above the canvas that shows and edits the position, size,
// width/height lock and angle of the selection. Everything it changes goes
// through the facade, which records the undo steps: a value accepted by its
// field (Return, leaving it) is one edit, undone in one step, and marks the
// project modified. The bar keeps no copy of the selection and asks the
// facade at every call. The shown X and Y refer to the chosen anchor of the
// first selected object's bounding box.
class ObjectPropertyWidget : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit ObjectPropertyWidget(QWidget *parent = nullptr);
    ~ObjectPropertyWidget() override;

    // The largest distance from the work-area centre and the largest size
    // the fields take, mm: far beyond any lens, a slip of several digits.
    static constexpr double maximumCoordinate = 10000;
    static constexpr double maximumSize = 10000;

    void applyScale(double scale) override;
    // Enables the fourteen controls by the selection and checks the anchor.
    void refreshEditState();
    int anchor() const { return m_anchor; }

signals:
    void changedStrideSignal(float stride);

public slots:
    void updateObjproperties(const QMap<QGraphicsItem *, s_itemPropety> &items);
    void updateObjPostion();

private slots:
    void on_LockCheckBox_stateChanged(int state);
    void on_lineEdit_stride_textChanged(const QString &text);

private:
    void buildForm();
    void onSelectionChanged();
    void onItemEdited(QGraphicsItem *item);
    void refreshObjFields();
    void chooseAnchor(int anchor);
    void moveAlong(bool alongX, double value);
    void resizeTo(bool width, double size);
    void rotate(double angle);
    void showSize(double width, double height);
    void showAngle(double angle, bool evenWhileEditing);
    void applyScaledStyleSheets();

    Quarvel *m_facade = nullptr;
    ConfigSettings *m_settings = nullptr;
    int m_anchor = 5;
    bool m_updating = false;
    double m_scale = 1.0;
    bool m_baseSizesRecorded = false;

    NumberField *m_x = nullptr;
    NumberField *m_y = nullptr;
    NumberField *m_width = nullptr;
    NumberField *m_height = nullptr;
    QCheckBox *m_lock = nullptr;
    NumberField *m_angle = nullptr;
    QLineEdit *m_stride = nullptr;
    QLabel *m_strideLabel = nullptr;
    QGridLayout *m_anchorGrid = nullptr;
    QList<QRadioButton *> m_anchorButtons; // anchor n at index n - 1
};
