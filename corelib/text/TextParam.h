#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Parameter records of text objects and of variable text. Plain values:
// every member is an implicitly shared Qt value or a number, so the
// compiler's member-wise copy is cheap, never shares later changes with its
// source, and leaves a record unchanged when it is assigned to itself (the
// main program hands a text's own record back to its setter).
// Lengths are in scene units (50 per millimetre), angles in degrees.

// Kind of one part of a variable text (the key of a textList entry).
enum TextSelectMode {
    FixedText = 0,
    SerialNumber = 1,
    DateTime = 2,
    DataFile = 3,
    RandomCode = 4,
    SystemVariable = 5,
    TimePeriod = 6,
    Console = 7,
    ScanCode = 8,
    NetworkTcp = 9,
    CustomFile = 10,
    Url = 11
};

struct s_serialText
{
    int start = 0;
    int end = 0;
    int current = 0;
    int step = 0;
    int bits = 0;
    int pre_c = 0;       // fill digit: the fill character is '0' + pre_c
    int time = 0;        // prints of each value before it advances
    int cur_time = 0;
    int system = 0;      // number base; 0 counts as 10
    bool cycle = false;
    bool remove = false; // no fill characters
    bool bcut = false;
    int cutInterval = 0;
    int cutOffset = 0;
    bool bstartReset = false;
};

struct s_datetime
{
    QString format;
    int type = 0;
    int offsetYear = 0;
    int offsetMon = 0;
    int offsetDay = 0;
    int offsetHour = 0;
    int offsetMin = 0;
    int offsetSec = 0;
    quint32 date = 0; // fixed base time, seconds since 1970-01-01
    bool bNow = false;
    bool bSpecial = false;
};

struct s_fileRead
{
    QString fileType = QStringLiteral("txt"); // "txt", "excel" or empty
    int current = 0;
    int colomn = 0;
    QStringList rows;
    QMap<int, QMap<int, QString>> cells; // row -> column -> cell text
    QString splitsp = QStringLiteral(",");
    int splitno = 0;
    bool splitb = false;
    QString filePath;
    bool cycle = false;
};

struct s_netText
{
    int current = 0;
    QString var;
    QStringList value;
};

struct s_periodText
{
    QStringList times; // "hh:mm:ss" start times
    QStringList texts; // text of each period, same order
};

// The maps are keyed by the part's position in textList.
struct s_varTextData
{
    QList<QMap<int, QString>> textList; // one pair per part: kind -> text
    QMap<int, s_serialText> serialList;
    QMap<int, QString> randList;
    QMap<int, s_datetime> dateList;
    QMap<int, s_fileRead> fileread;
    QMap<int, s_fileRead> customfile;
    QMap<int, s_netText> netlist;
    QMap<int, s_periodText> periodList;
};

struct s_textParam
{
    QString text = QStringLiteral("HELLO");
    int type = 1;  // 0 SHX, 1 TrueType, 2 dot matrix
    int size = 80; // scene units; also the TrueType point size
    double width = 0;
    double height = 0;
    QString fontpath;
    QString fontzhpath; // SHX big font
    double width_ratio = 1.0;
    double height_ratio = 1.0;
    double row_margin = 0;
    double col_margin = 0;
    s_varTextData varTextData;
    int direction = 0; // line alignment: 0 left, 1 centre, 2 right
    double w_org = 0;
    double h_org = 0;
    bool arcenable = false;
    bool arcreverse = false;
    double arcradius = 1200.0;
    double arcstart = 0;
    double arcrange = 360.0;
    bool editNow = true;
    bool bTBAlign = false; // constant-width characters
    bool m_bSimple = false;
    bool bItalic = false;
    bool bBold = false;
};
