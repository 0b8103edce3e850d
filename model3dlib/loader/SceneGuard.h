#pragma once

#include <QString>

struct aiScene;

// Checks a freshly read scene before the importer's post-processing runs:
// those steps index vertex arrays by face indices and bone weights without
// checking them, and walk the node tree recursively.
namespace SceneGuard {
// Empty when the scene is fit for post-processing, else the reason. A scene
// with nothing in it (no mesh, light, camera, animation or child node) is
// refused too. Bone
// weights naming a vertex outside their mesh are dropped from the scene
// (with a warning) rather than refusing the model.
QString checkAndRepair(aiScene &scene);

// Deeper node trees are refused: the importer's own steps recurse per level.
constexpr int kMaxNodeDepth = 256;
} // namespace SceneGuard
