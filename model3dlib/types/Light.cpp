/*
 * Defines memberwise construction and assignment; a default light is white and directional.
 */
#include "types/Light.h"

Light::Light() = default;
Light::Light(const Light &other) = default;
Light::Light(Light &&other) noexcept = default;
Light &Light::operator=(const Light &other) = default;
Light &Light::operator=(Light &&other) noexcept = default;
