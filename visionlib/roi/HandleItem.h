#pragma once

#include <QGraphicsRectItem>

// One of the eight square resize handles of the selected region. Index:
// 0 top-left, 1 top-centre, 2 top-right, 3 left-centre, 4 right-centre,
// 5 bottom-left, 6 bottom-centre, 7 bottom-right.
class HandleItem : public QGraphicsRectItem
{
public:
    HandleItem(int index, double halfSide);
    ~HandleItem() override = default;

    enum { Type = UserType + 67 };
    int type() const override { return Type; }

    int index;
};
