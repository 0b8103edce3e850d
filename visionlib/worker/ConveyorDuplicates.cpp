/*
 * Sorts a frame's matches into new parts and ones already seen, by shifting each previous part one
 * step and measuring the distance to it. With no previous parts, every match is kept.
 */
#include "worker/ConveyorDuplicates.h"

#include <QDebug>

#include <cmath>

ConveyorDuplicates ConveyorDuplicates::remove(const std::vector<template_matching::MatchResult> &current,
                                              const std::vector<template_matching::MatchResult> &previous,
                                              double stepPx, double marginPx, bool moveLeft)
{
    qDebug() << "===== 开始去重 =====";
    qDebug() << "步进距离 (distance):" << stepPx;
    qDebug() << "误差范围 (POSITION_ERROR_MARGIN * RedMesure_Scale):" << marginPx;
    qDebug() << (moveLeft ? "当前电机移动方向：向左走" : "当前电机移动方向：向右走");

    ConveyorDuplicates result;
    for (size_t i = 0; i < current.size(); ++i) {
        const template_matching::MatchResult &match = current[i];
        bool duplicate = false;
        for (const template_matching::MatchResult &before : previous) {
            // With a step of 100 to the left, a part at (500, 200) is expected at (400, 200); a
            // match at (403, 204) lies 5 away and is a duplicate from a margin of 5 up.
            const double ex = moveLeft ? before.center_x - stepPx : before.center_x + stepPx;
            const double ey = before.center_y;
            const double d = std::hypot(match.center_x - ex, match.center_y - ey);
            // The negated form makes a NaN distance count as no fit, so such a match is kept.
            if (!(d <= marginPx))
                continue;
            qDebug() << "判定为重复点！第" << i + 1 << "个结果被去重";
            qDebug() << "当前点: (" << match.center_x << "," << match.center_y << ")";
            qDebug() << "匹配的上一次点: (" << before.center_x << "," << before.center_y << ")";
            qDebug() << "理论位置: (" << ex << "," << ey << ")";
            qDebug() << "实际距离差:" << d;
            qDebug() << "允许的最大误差:" << marginPx;
            qDebug() << "";
            result.duplicateIndices.push_back(int(i));
            duplicate = true;
            break;
        }
        if (!duplicate)
            result.kept.push_back(match);
    }
    return result;
}
