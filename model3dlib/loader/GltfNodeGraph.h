#pragma once

#include <QByteArray>
#include <QString>

// A glTF file lists its nodes and, per node, the numbers of its children.
// The importer copies a node once for every parent that names it, so a file
// of a kilobyte whose nodes share their children (each naming the next two)
// unfolds into billions of nodes: minutes of work and all the memory before
// the importer returns. Its node tree is checked here, before the importer
// reads the file.
namespace GltfNodeGraph {
// Empty when the bytes are not glTF (JSON or binary GLB) or their nodes
// make a tree no deeper than the scene guard allows; else the reason. A file
// named .gltf or .glb (namedGltf) must hold readable glTF JSON.
QString problem(const QByteArray &bytes, bool namedGltf);
} // namespace GltfNodeGraph
