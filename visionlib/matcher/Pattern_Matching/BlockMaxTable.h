#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

namespace template_matching {

// Per-block maxima of a score map, so that finding the next maximum after
// blanking one costs only the blocks the blanked rectangle touched. Refers
// to the map, which must outlive the table.
class BlockMaxTable
{
public:
    struct Block
    {
        cv::Rect rect;
        double maxValue = 0;
        cv::Point maxLoc;
    };

    BlockMaxTable(const cv::Mat &score, const cv::Size &templSize);

    // Greatest stored maximum (the later block wins a tie).
    void maximum(double &value, cv::Point &loc) const;
    // Recomputes the blocks that intersect `changed`.
    void update(const cv::Rect &changed);
    const std::vector<Block> &blocks() const { return m_blocks; }

private:
    void refresh(Block &block) const;

    const cv::Mat &m_score;
    std::vector<Block> m_blocks;
};

// Blanks the area around the last maximum `loc` with -1 and returns the
// next maximum, through `table` when one is given.
void nextMaxLoc(cv::Mat &score, const cv::Point &loc, const cv::Size &templSize, double iouThreshold,
                BlockMaxTable *table, double &value, cv::Point &next);

} // namespace template_matching
