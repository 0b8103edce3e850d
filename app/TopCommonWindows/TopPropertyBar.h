#pragma once

#include "IResizable.h"
#include "TopCommonWindows/VisualFocusSteps.h"

#include <QImage>
#include <QList>
#include <QToolBar>

class FillWidget;
class OutlineParamWidget;
class QToolButton;
class Quarvel;

// The second tool bar: fill, array, outline and (hidden) visual focus for
// the first selected object. It owns the fill and outline dialogs, opens an
// array dialog per use, and turns the outline dialog's values into a new
// outline object on one of the two outline layers. The hidden visual-focus
// button starts the two-shot focusing of the lifting axis; the controller's
// next reply runs the second shot.
class TopPropertyBar : public QToolBar, public IResizable
{
    Q_OBJECT
public:
    explicit TopPropertyBar(QWidget *parent = nullptr);
    ~TopPropertyBar() override;

    void disableObjectButtons();
    void applyScale(double factor) override;

    enum Button { Fill, Array, Outline, Focus, ButtonCount };
    QToolButton *button(Button which) const { return m_buttons.value(which); }
    FillWidget *fillWidget() const { return m_fillWidget; }
    OutlineParamWidget *outlineWidget() const { return m_outlineWidget; }
    const VisualFocusSteps &focusSteps() const { return m_focus; }

    // One measurement of the two light spots on a frame, shown to the
    // operator until closed. Writes the distance (-1 when the spots are not
    // both found) and, on success, the direction to move the axis.
    bool getRBpointsDistance(const QImage &image, double &distance, int &direction);

signals:
    void sendOutObj();

public slots:
    void setOutLine(QList<double> o_list);
    void setArray();
    void setFill();
    // The second focusing shot, on any controller reply; nothing unless the
    // first shot has sent its move.
    void SecondaryAutofocus();

private slots:
    void showFillWidget();
    void showArrayWidget();
    void showOutlineWidget();
    // The first focusing shot: measure, then move by the trial step.
    void lightPointsOverlap();

private:
    void onSelectionChanged();
    void applyStyleSheet();
    // Logs why a shot sends nothing, else sends its height while the link
    // is up; true when the command went out.
    bool sendHeight(const VisualFocusSteps::Outcome &outcome);

    Quarvel *m_facade = nullptr;
    FillWidget *m_fillWidget = nullptr;
    OutlineParamWidget *m_outlineWidget = nullptr;
    QList<QToolButton *> m_buttons;
    double m_scale = 1.0;
    VisualFocusSteps m_focus;
    int m_direction = 1;
};
