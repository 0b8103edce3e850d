#pragma once

#include "IResizable.h"

#include <QList>
#include <QToolBar>

class FillWidget;
class OutlineParamWidget;
class QToolButton;
class Quarvel;

// The second tool bar: fill, array, outline and (hidden) visual focus for
// the first selected object. It owns the fill and outline dialogs, opens an
// array dialog per use, and turns the outline dialog's values into a new
// outline object on one of the two outline layers.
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

signals:
    void sendOutObj();

public slots:
    void setOutLine(QList<double> o_list);
    void setArray();
    void setFill();

private slots:
    void showFillWidget();
    void showArrayWidget();
    void showOutlineWidget();

private:
    void onSelectionChanged();
    void applyStyleSheet();

    Quarvel *m_facade = nullptr;
    FillWidget *m_fillWidget = nullptr;
    OutlineParamWidget *m_outlineWidget = nullptr;
    QList<QToolButton *> m_buttons;
    double m_scale = 1.0;
};
