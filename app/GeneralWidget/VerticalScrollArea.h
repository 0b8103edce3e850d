#pragma once

#include <QScrollArea>

// A scroll area that scrolls up and down only: it asks its holder for the
// width its contents need, so no field is cut at the right and no
// horizontal scroll bar appears. Long panels (a translation's longer words
// widen them) take room from their neighbour instead.
class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VerticalScrollArea(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int contentsWidth(int widgetWidth) const;
};
