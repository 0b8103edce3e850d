/*
 * Defines memberwise special members: copies repeat the OpenGL texture ids, and destruction
 * deletes no texture.
 */
#include "types/Material.h"

Material::Material() = default;
Material::Material(const Material &other) = default;
Material::Material(Material &&other) noexcept = default;
Material &Material::operator=(const Material &other) = default;
Material &Material::operator=(Material &&other) noexcept = default;
Material::~Material() = default;
