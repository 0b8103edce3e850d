#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// Records that canvas items, the facade and mark-data generation exchange by
// value. Lengths are scene units (50 per millimetre) unless a field says
// otherwise.

// Shape and tool code kept in every item. 1 and 17 are unused; 18 (group) has
// no tool.
enum ShapeId : int {
    SelectShapeId = 0,
    LineShapeId = 2,
    RectShapeId = 3,
    RoundRectShapeId = 4,
    EllipseShapeId = 5,
    BezierShapeId = 6,
    PolygonShapeId = 7,
    PolylineShapeId = 8,
    TextShapeId = 9,
    QRCodeShapeId = 10,
    BarcodeShapeId = 11,
    ImageShapeId = 12,
    DxfShapeId = 13,
    VectorFileShapeId = 14,
    DelayShapeId = 15,
    Text2ShapeId = 16,
    GroupShapeId = 18,
    Model3DShapeId = 19,
    ColorImageShapeId = 20,
};

// QGraphicsItem::type() of canvas shapes and groups (Qt's user type + 1, + 2).
enum CanvasItemType : int {
    ShapeItemType = 65537,
    GroupItemType = 65538,
};

// Laser parameters of one item. Field order matters: records travel by value
// between the deliverables.
struct MARK_PARAM
{
    double SPEED = 1000;
    double POWER_MIN = 60; // the power percent actually used
    double POWER_MAX = 100;
    double REPEAT = 1;
    double DDELAY = 120; // sent doubled to the controller
    double DPI = 300;
    double LASER_POWER = 50; // power word computed by generation, never stored in the project
    qint32 BLUE_LIGHT = 1; // laser source number
    double FREQ = 30;
    double PLUSE = 200;
    double MSPEED = 20; // rotary-axis motor speed, mm/s
};

// One fill setting. The fields a new record leaves unset are zeroed here.
struct fillParam
{
    bool enableFill = false;
    bool enableOutline = false;
    int type = 0;
    float dist = 0.0f;
    double angle = 0.0;
    double indent = 0.0;
    int index = 0; // fill method, 5 = concentric offset rings
    bool enbaleindentOutline = false;
    bool useCustom = false;
    double speed = 1000.0;
    double power = 30.0;
    double freq = 40.0;
    double pulse = 200.0;
    QString fillLayer = QStringLiteral("1");
};

// What the facade reports about an item or a group (sizes in the user unit).
struct s_itemPropety
{
    int id = 0;
    QString layer;
    QPointF pos;
    double width = 0;
    double height = 0;
    double angle = 0;
    bool lock = false;
    bool print = false;
    bool hMirror = false;
    bool vMirror = false;
    bool keep = false;
    bool varText = false;
    bool useLayer = false;
    fillParam fill;
    MARK_PARAM markParam;
};

// Array settings as the facade exchanges them (lengths in the user unit,
// offsets indexed [column][row]).
struct s_arrayParam
{
    int cols = 1;
    int rows = 1;
    double colMargin = 0;
    double rowMargin = 0;
    int mode = 0;
    QList<QList<double>> xOffsets;
    QList<QList<double>> yOffsets;
};
