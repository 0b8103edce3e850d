/*
 * Lets nanoflann search a point vector in place as a 3-D k-d tree; the index refers to the cloud,
 * which must outlive it.
 */
#pragma once

#include <nanoflann.hpp>

#include <QVector3D>

#include <cstddef>
#include <vector>

// The sample positions as nanoflann reads them.
struct PointCloud
{
    std::vector<QVector3D> points;

    size_t kdtree_get_point_count() const { return points.size(); }
    float kdtree_get_pt(size_t index, size_t dim) const { return points[index][int(dim)]; }
    template<class BoundingBox>
    bool kdtree_get_bbox(BoundingBox &) const
    {
        // False makes nanoflann work out the bounding box from the points itself.
        return false;
    }
};

using PointCloudIndex
    = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PointCloud>,
                                          PointCloud, 3>;
