#pragma once

#include "types/Material.h"

struct aiMaterial;
struct aiScene;

// Turns one imported material into a Material: lighting colours, shininess
// and opacity from the classic and the physically based keys, and the first
// diffuse (or base colour), specular and normal (or height) texture.
namespace MaterialReader {
// scene gives access to the textures embedded in the model file; may be null.
Material read(const aiMaterial &source, const aiScene *scene);
} // namespace MaterialReader
