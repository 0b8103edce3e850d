#pragma once

#include <QStringList>
#include <QWidget>

class DeviceParamFields;
class NumberField;
class NumberRule;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the four motor-axis pages share: parameter rows named after their
// codes in two columns, the direction word edited bit by bit, an optional
// test box that runs the axis, and the marking mode given back on close.
// A page builds its rows, then calls finishSetup() once.
//
// With the command link down nothing is written: a field keeps its text, a
// direction control goes back to what the map holds. The run command and
// the stop byte are handed to the link as they are.
class AxisPage : public QWidget
{
    Q_OBJECT
public:
    // One parameter row: the field "<name>_<code>", its caption and unit.
    struct Field
    {
        const char *objectName;
        const char *label;
        const char *unit;
        int column;
        bool visible = true;
    };

    // Numbers only: an optional minus, digits, a point and at most six
    // decimals; input methods off. Every line edit of the page.
    static void installFieldValidators(QWidget *page);
    // The single byte that stops every axis.
    static void stopMotion();

    QLineEdit *field(const QString &code) const;

signals:
    // The maximum speed was committed; the map holds the new value when
    // the link was up.
    void SendMotorMaxSpeedValue();

protected:
    // wordCode: the direction word ("M501"); testAxis: the axis and mode
    // number of the test box, 0 for none.
    AxisPage(const QString &title, const QString &wordCode, int testAxis, QWidget *parent);

    void addFields(const QList<Field> &fields);
    // A row with a caption and any widget, in a column of the grid.
    void addRow(int column, const QString &objectName, const QString &label, QWidget *widget,
                const QString &unit = QString());
    // The direction box, with an optional widget beside it in its row.
    QCheckBox *addDirectionBox(int column, const QString &objectName, int bit, const QString &label,
                               const QString &text, QWidget *beside = nullptr);
    QComboBox *addTowardsBox(int column, const QString &label, const QStringList &items);
    // The test box: "测试", an optional row before the move distance, the
    // run and stop buttons.
    QGroupBox *addTestBox(QWidget *extraRow = nullptr);
    void addResetBar();
    // Shows or hides a row's caption, field and unit.
    void setRowVisible(const QString &code, bool visible);

    // Fills and wires every field (textCodes show as stored, the others
    // with four decimals), sends the login and shows the direction word.
    void finishSetup(const QStringList &textCodes);
    // Runs after the field's own commit.
    void afterCommit(const QString &code, void (AxisPage::*signal)());

    // Called when the orientation bit was written.
    virtual void orientationChanged(bool bitSet) { Q_UNUSED(bitSet) }
    // The run command's distance: the motor run's range, in mm.
    static NumberRule moveRule();
    // The second value of the run command.
    virtual double runSecondValue() const { return 0.0; }
    // Whether closing gives the controller the marking panel's mode back.
    virtual bool restoresModeOnClose() const { return true; }

    void closeEvent(QCloseEvent *event) override;

    QVBoxLayout *pageLayout() const { return m_layout; }
    DeviceParamFields *fields() const { return m_fields; }
    QString wordCode() const { return m_wordCode; }

private:
    void showWord();
    void commitDirection(bool checked);
    void commitTowards(int index);
    void onTestToggled(int state);
    void onRun();

    QString m_wordCode;
    int m_testAxis = 0;
    QVBoxLayout *m_layout = nullptr;
    // Each column packs its own rows, so hidden rows leave no holes.
    QGridLayout *m_columns[2] = {nullptr, nullptr};
    int m_rows[2] = {0, 0};
    DeviceParamFields *m_fields = nullptr;
    QCheckBox *m_direction = nullptr;
    int m_directionBit = 0;
    QComboBox *m_towards = nullptr;
    QCheckBox *m_test = nullptr;
    NumberField *m_moveDistance = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
};
