/*
 * Refuses a parsed scene whose lists, numbers or node tree would lead later steps out of bounds,
 * and trims the one defect it can mend. checkAndRepair first tests that there is content, then
 * runs checkMesh on the meshes, looks for null materials and ends with the node walk. The first
 * problem found stops the run and its text is returned, so an empty string means the scene passed.
 * Weights trimmed from earlier meshes stay trimmed even when a later check fails.
 */
#include "loader/SceneGuard.h"

#include <assimp/scene.h>

#include <QDebug>

#include <cmath>
#include <utility>
#include <vector>

namespace {
// Walks the tree with its own stack instead of recursion, so a very deep tree reaches the depth
// limit without using up the call stack. The root has depth 0, hence depth 256 still passes and
// 257 is refused.
QString checkNodes(const aiScene &scene)
{
    if (!scene.mRootNode)
        return QStringLiteral("scene has no root node");
    std::vector<std::pair<const aiNode *, int>> pending {{scene.mRootNode, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > SceneGuard::kMaxNodeDepth)
            return QStringLiteral("node tree deeper than %1 levels").arg(SceneGuard::kMaxNodeDepth);
        if (node->mNumMeshes > 0 && !node->mMeshes)
            return QStringLiteral("node without its mesh list");
        for (unsigned int i = 0; i < node->mNumMeshes; ++i) {
            // Mesh numbers count from zero: with 3 meshes, 2 is the last valid one.
            if (node->mMeshes[i] >= scene.mNumMeshes)
                return QStringLiteral("node names mesh %1 of %2").arg(node->mMeshes[i]).arg(scene.mNumMeshes);
        }
        if (node->mNumChildren > 0 && !node->mChildren)
            return QStringLiteral("node without its child list");
        for (unsigned int i = 0; i < node->mNumChildren; ++i) {
            // Null children are caught before they are pushed, so a popped node can be
            // dereferenced without a test.
            if (!node->mChildren[i])
                return QStringLiteral("empty child node");
            pending.emplace_back(node->mChildren[i], depth + 1);
        }
    }
    return {};
}

// Compacts each weight list in place. kept is the write position and never runs ahead of w, so no
// unread weight is overwritten and the order survives: in a mesh of 5 vertices, weights for
// vertices 0, 9 and 2 become 0 and 2. Bone pointers and weight lists must have been checked
// before.
void dropStrayWeights(aiMesh &mesh, unsigned int meshNumber)
{
    for (unsigned int b = 0; b < mesh.mNumBones; ++b) {
        aiBone &bone = *mesh.mBones[b];
        unsigned int kept = 0;
        for (unsigned int w = 0; w < bone.mNumWeights; ++w) {
            if (bone.mWeights[w].mVertexId < mesh.mNumVertices)
                bone.mWeights[kept++] = bone.mWeights[w];
        }
        if (kept != bone.mNumWeights) {
            qWarning() << "[SceneGuard] bone" << bone.mName.C_Str() << "of mesh" << meshNumber << "names"
                       << bone.mNumWeights - kept << "vertices outside the mesh; those weights are ignored";
            // Only the count shrinks, the array itself stays. The warning needs the old count, so
            // it comes first.
            bone.mNumWeights = kept;
        }
    }
}

QString checkMesh(aiMesh &mesh, unsigned int meshNumber)
{
    const QString where = QStringLiteral("mesh %1: ").arg(meshNumber);
    if (mesh.mNumVertices > 0 && !mesh.mVertices)
        return where + QStringLiteral("vertices without positions");
    for (unsigned int v = 0; v < mesh.mNumVertices; ++v) {
        const aiVector3D &p = mesh.mVertices[v];
        // A NaN or infinite coordinate would spread into whatever is computed from the position.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return where + QStringLiteral("vertex %1 is not a finite point").arg(v);
    }
    if (mesh.mNumFaces > 0 && !mesh.mFaces)
        return where + QStringLiteral("faces without their list");
    for (unsigned int f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace &face = mesh.mFaces[f];
        if (face.mNumIndices > 0 && !face.mIndices)
            return where + QStringLiteral("face %1 without indices").arg(f);
        for (unsigned int i = 0; i < face.mNumIndices; ++i) {
            // In a mesh without vertices any face index fails here, as no index is below zero.
            if (face.mIndices[i] >= mesh.mNumVertices)
                return where + QStringLiteral("face %1 names vertex %2 of %3")
                                   .arg(f).arg(face.mIndices[i]).arg(mesh.mNumVertices);
        }
    }
    if (mesh.mNumBones > 0 && !mesh.mBones)
        return where + QStringLiteral("bones without their list");
    for (unsigned int b = 0; b < mesh.mNumBones; ++b) {
        const aiBone *bone = mesh.mBones[b];
        if (!bone || (bone->mNumWeights > 0 && !bone->mWeights))
            return where + QStringLiteral("bone %1 without its weights").arg(b);
    }
    // Runs after the loop has passed all bones, because dropStrayWeights dereferences them
    // unchecked.
    dropStrayWeights(mesh, meshNumber);
    return {};
}
} // namespace

namespace SceneGuard {

QString checkAndRepair(aiScene &scene)
{
    // Readers of text formats take any text as a model without content.
    const bool nothing = scene.mNumMeshes == 0 && scene.mNumLights == 0 && scene.mNumCameras == 0
        && scene.mNumAnimations == 0 && (!scene.mRootNode || scene.mRootNode->mNumChildren == 0);
    // Materials do not count as content, so a scene with nothing else is refused. A null root is
    // tolerated in this test only; checkNodes refuses it for scenes that do have content.
    if (nothing)
        return QStringLiteral("the file holds no model");
    if (scene.mNumMeshes > 0 && !scene.mMeshes)
        return QStringLiteral("meshes without their list");
    for (unsigned int m = 0; m < scene.mNumMeshes; ++m) {
        if (!scene.mMeshes[m])
            return QStringLiteral("empty mesh %1").arg(m);
        const QString problem = checkMesh(*scene.mMeshes[m], m);
        if (!problem.isEmpty())
            return problem;
    }
    if (scene.mNumMaterials > 0 && !scene.mMaterials)
        return QStringLiteral("materials without their list");
    for (unsigned int m = 0; m < scene.mNumMaterials; ++m) {
        if (!scene.mMaterials[m])
            return QStringLiteral("empty material %1").arg(m);
    }
    return checkNodes(scene);
}

} // namespace SceneGuard
