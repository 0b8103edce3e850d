/*
 * Defines memberwise special members; a copied layer shares its QList storage until either
 * changes.
 */
#include "types/Layer.h"

Layer::Layer() = default;
Layer::Layer(const Layer &other) = default;
Layer::Layer(Layer &&other) noexcept = default;
Layer &Layer::operator=(const Layer &other) = default;
Layer &Layer::operator=(Layer &&other) noexcept = default;
Layer::~Layer() = default;
