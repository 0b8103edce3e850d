/*
 * Finds successive maxima of a score map by splitting it into blocks and remembering the best of
 * each. nextMaxLoc blanks the area around the last hit, has the table refresh the touched blocks
 * and then asks it for the new maximum. The map must be changed before update is called, or the
 * table keeps stale values.
 */
#include "matcher/Pattern_Matching/BlockMaxTable.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace template_matching {

BlockMaxTable::BlockMaxTable(const cv::Mat &score, const cv::Size &templSize)
    : m_score(score)
{
    const int bw = 2 * templSize.width;
    const int bh = 2 * templSize.height;
    if (bw <= 0 || bh <= 0)
        return;
    const int nx = score.cols / bw;
    const int ny = score.rows / bh;
    // A map smaller than one block gets no blocks, and maximum() then scans it whole.
    if (nx == 0 || ny == 0)
        return;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            m_blocks.push_back({cv::Rect(i * bw, j * bh, bw, bh), 0, {}});
    // The right strip takes the full height, so the bottom strip ends where it begins. A 200 x 100
    // map with a 30 x 20 template has six 60 x 40 blocks, a 20 x 100 right strip and a 180 x 20
    // bottom strip.
    const bool rightStrip = score.cols % bw != 0;
    if (rightStrip)
        m_blocks.push_back({cv::Rect(nx * bw, 0, score.cols - nx * bw, score.rows), 0, {}});
    if (score.rows % bh != 0) {
        const int width = rightStrip ? nx * bw : score.cols;
        m_blocks.push_back({cv::Rect(0, ny * bh, width, score.rows - ny * bh), 0, {}});
    }
    for (Block &block : m_blocks)
        refresh(block);
}

void BlockMaxTable::refresh(Block &block) const
{
    cv::Point loc;
    cv::minMaxLoc(m_score(block.rect), nullptr, &block.maxValue, nullptr, &loc);
    // minMaxLoc reports a position within the block, so the block's corner is added.
    block.maxLoc = loc + block.rect.tl();
}

void BlockMaxTable::maximum(double &value, cv::Point &loc) const
{
    if (m_blocks.empty()) {
        cv::minMaxLoc(m_score, nullptr, &value, nullptr, &loc);
        return;
    }
    const Block *best = &m_blocks.front();
    for (const Block &block : m_blocks) {
        if (block.maxValue >= best->maxValue)
            best = &block;
    }
    value = best->maxValue;
    loc = best->maxLoc;
}

void BlockMaxTable::update(const cv::Rect &changed)
{
    for (Block &block : m_blocks) {
        if ((block.rect & changed).area() > 0)
            refresh(block);
    }
}

void nextMaxLoc(cv::Mat &score, const cv::Point &loc, const cv::Size &templSize, double iouThreshold,
                BlockMaxTable *table, double &value, cv::Point &next)
{
    // The threshold comes from a model file: keep the blanked size a number
    // an int can hold.
    const double f = std::isfinite(iouThreshold) ? std::clamp(1.0 - iouThreshold, 0.0, 4.0) : 0.0;
    // A 40 x 20 template with threshold 0.2 and a hit at (100, 50) blanks 64 x 32 from (68, 34).
    const cv::Rect blank(int(loc.x - templSize.width * f), int(loc.y - templSize.height * f),
                         int(2 * templSize.width * f), int(2 * templSize.height * f));
    cv::rectangle(score, blank, cv::Scalar::all(-1), cv::FILLED);
    if (table) {
        table->update(blank);
        table->maximum(value, next);
    } else {
        cv::minMaxLoc(score, nullptr, &value, nullptr, &next);
    }
}

} // namespace template_matching
