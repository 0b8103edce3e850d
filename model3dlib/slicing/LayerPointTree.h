#pragma once

#include "SolvaneGlobal.h"
#include "types/Vertex.h"

#include <QList>
#include <QVector3D>

#include <utility>
#include <vector>

// A 3D k-d tree over the points of one group, for chaining a sparse layer.
// Visited points stay in the tree and are skipped by the search.
class SOLVANE_EXPORT LayerPointTree
{
public:
    // Cycling x, y, z is how chains have always been searched, and its search
    // order decides between equally near points. In a flat layer every third
    // of its splits separates nothing, so a search there costs about n^(1/3);
    // splitting along the widest extent keeps it logarithmic.
    enum class Split { CycleAxes, WidestAxis };

    explicit LayerPointTree(const QList<Vertex> &group);
    explicit LayerPointTree(const std::vector<QVector3D> &positions,
                            Split split = Split::CycleAxes);

    // Up to k nearest points whose visited flag is 0, as (squared distance,
    // index), farthest first. Ties keep the point found first.
    std::vector<std::pair<float, int>> findNearest(const QVector3D &query,
                                                   const std::vector<unsigned char> &visited,
                                                   int k) const;

    // findNearest with k = 1, without allocating: the index, or -1 when no
    // unvisited point compares nearer than infinity.
    int nearestUnvisited(const QVector3D &query, const std::vector<unsigned char> &visited) const;

    // Every unvisited point at the smallest squared distance, in no set
    // order. Exact for finite coordinates whose squares do not overflow.
    void nearestTies(const QVector3D &query, const std::vector<unsigned char> &visited,
                     std::vector<int> &ties) const;

    // nearestTies for the common case of one nearest point, without
    // gathering: the nearest unvisited point (-1 for none) and whether
    // another lies exactly as near. Walks the tree as nearestTies does.
    int nearestUnvisitedOrTie(const QVector3D &query, const std::vector<unsigned char> &visited,
                              bool &tied) const;

    // Of these distinct points, the one a search from the query walks past
    // first: with equal distances, the one nearestUnvisited would return.
    int firstFound(const std::vector<int> &points, const QVector3D &query) const;

    // Tells the tree a point was visited, so the search can skip subtrees
    // left without unvisited points. Optional: the visited flags alone give
    // the same results, only more slowly as the chain grows.
    void markVisited(int point);

private:
    // Each node carries its point's position, so a search reads the nodes
    // alone, in the order they were built, rather than the caller's points.
    struct Node
    {
        QVector3D position;
        int point = -1;
        int axis = 0;
        int left = -1;
        int right = -1;
        int parent = -1;
        int depth = 0;
        int unvisited = 0; // points of the subtree not yet marked visited
    };

    struct Located
    {
        QVector3D position;
        int point;
    };

    void buildAll(std::vector<Located> &points, Split split);
    int build(std::vector<Located> &points, int begin, int end, int depth, int parent,
              Split split);
    bool precedes(int a, int b, const QVector3D &query) const;
    int nearestTiesFallback(const QVector3D &query, const std::vector<unsigned char> &visited,
                            bool &tied) const;
    void search(int node, const QVector3D &query, const std::vector<unsigned char> &visited,
                int k, std::vector<std::pair<float, int>> &heap) const;
    void searchOne(int node, const QVector3D &query, const std::vector<unsigned char> &visited,
                   std::pair<float, int> &best) const;
    template<typename Offer, typename Farther>
    void walk(int node, const QVector3D &query, const std::vector<unsigned char> &visited,
              const Offer &offer, const Farther &farther) const;

    // Nodes live in one array and point at each other by index, so freeing
    // the tree needs no recursion however unbalanced the input.
    std::vector<Node> m_nodes;
    std::vector<int> m_nodeOfPoint;
    int m_root = -1;
};
