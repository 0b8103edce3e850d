#pragma once

#include "TopCommonWindows/FillRules.h"

#include <QList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QGraphicsItem;
class QComboBox;
class NumberField;
class QLineEdit;
class QPushButton;
class Quarvel;
struct FillBatch;

// The hatch-fill window: hatch or outline, line spacing, angle, indent and
// fill mode of the first selected object's first fill setting. Spacing
// and indent show in millimetres and are stored in scene units. The form
// follows every selection change; OK writes through the facade what the
// operator changed, the rest of the setting staying as the object has it.
// The three values are NumberFields: a spacing of 0, an angle of 1e9 or a
// text that is no number is refused on screen, never stored.
class FillWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FillWidget(QWidget *parent = nullptr);

    // Refills the mode list for the selection and selects the stored mode.
    void updateComboBox();
    // Hides the outline box for an image in expanded-width marking, whose
    // fill is written at once with the outline off.
    void showForSelection();

    // The dialog's rule for a typed line spacing, kept by every editor that
    // takes one: above 0 mm. A spacing of 0 or less (or no number) is
    // refused in this dialog's words over `parent`, the field focused; true
    // then.
    static bool refusesSpacing(QWidget *parent, QLineEdit *field);

    // Makes the items' fills as they would be with `param` for their first
    // fill setting, off the user-interface thread behind the progress box
    // over `over`, for Quarvel::setFillParam(item, param, 1, made) to write
    // into each. False when the operator cancelled: nothing has changed
    // then. made is null where no item has a fill of its own.
    static bool makeFill(QWidget *over, Quarvel *facade, const QList<QGraphicsItem *> &items, const fillParam &param,
                         std::shared_ptr<FillBatch> &made);
    // The same for a batch gathered by the caller (Quarvel::fillRequest,
    // one request per fill): true at once when it holds no fill.
    static bool makeFill(QWidget *over, const std::shared_ptr<FillBatch> &batch);
    // makeFill and the write for one item: the page's fill writers. False
    // when the operator cancelled, and the item is as it was.
    static bool writeFill(QWidget *over, Quarvel *facade, QGraphicsItem *item, const fillParam &param);

    // The largest spacing and indent the dialog takes, mm.
    static constexpr double maximumSpacing = FillRules::maximumSpacing;

public slots:
    // Shows the first selected object's first fill setting; the marking
    // panel calls it by name after writing fill settings itself.
    void updateFillParam();

private slots:
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();
    void on_EnableFillCheckBox_stateChanged(int state);
    void on_OutLineCheckBox_stateChanged(int state);
    void on_FillTyoeComboBox_currentIndexChanged(int index);
    void on_FillModeComboBox_currentIndexChanged(int index);

private:
    void buildForm();
    QStringList modeTexts(int count) const;
    void selectMode(int stored);
    FillRules::FormValues formValues() const;

    Quarvel *m_facade = nullptr;
    // The boxes show fill on and outline off until an object is shown.
    bool m_enableFill = true;
    bool m_enableOutline = false;
    // What the controls were given when the object was last shown: OK puts
    // in only what differs from it.
    FillRules::FormValues m_given;
    // The type box offers the line fill alone and never changes: OK leaves
    // the object's own type.
    int m_type = 1;
    int m_index = 0;

    QCheckBox *m_fillBox = nullptr;
    QCheckBox *m_outlineBox = nullptr;
    QComboBox *m_typeBox = nullptr;
    NumberField *m_spacing = nullptr;
    NumberField *m_angle = nullptr;
    NumberField *m_indent = nullptr;
    QComboBox *m_modeBox = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
