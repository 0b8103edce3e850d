#pragma once

#include <QList>
#include <QString>

// The four presets every installation has. Their names are never
// translated: the preset list tells them apart by these exact texts.
struct BuiltInMaterialPreset
{
    QString name;
    double verticalMin;
    double verticalMax;
    bool engrave; // fill settings; otherwise a line cut
};

class BuiltInMaterialPresets
{
public:
    // Common to all four: 10 by 10 cells of 5 mm, speed down the rows and
    // power 10 to 100 % across the columns.
    static constexpr int Count = 10;
    static constexpr double CellSize = 5;
    static constexpr int VerticalParameter = 0;
    static constexpr int HorizontalParameter = 1;
    static constexpr double HorizontalMin = 10;
    static constexpr double HorizontalMax = 100;
    // Cut: one line pass without kerf offset. Engrave: the first fill type
    // and mode at 0.04 mm spacing, one pass.
    static constexpr int Passes = 1;
    static constexpr double IncisionOffset = 0.0;
    static constexpr double FillSpacing = 0.04;

    static const QList<BuiltInMaterialPreset> &all();
    // Null when name is not a built-in name (compared exactly).
    static const BuiltInMaterialPreset *find(const QString &name);
};
