#pragma once

class QWidget;

// A bar or page laid out for 1920 x 1080 that rescales itself from design
// sizes kept in its children's dynamic properties.
class IResizable
{
public:
    virtual ~IResizable() = default;
    virtual void applyScale(double factor) = 0;

    // The shared convention: record each descendant's design sizes once
    // ("baseMinHeight", "baseMinWidth", "baseMaxWidth", "baseMaxHeight",
    // "baseFontSize"), then rescale them from those records.
    static void recordBaseSizes(QWidget *root);
    static void applyBaseSizes(QWidget *root, double factor);
};
