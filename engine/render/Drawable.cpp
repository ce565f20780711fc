/*
 * Keeps one list of non-owning pointers to existing drawables, appended on construction and erased
 * on destruction, which preserves creation order.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Drawable*>& Registry() {
  static std::vector<Drawable*> registry;
  return registry;
}
}  // namespace

Drawable::Drawable() { Registry().push_back(this); }

Drawable::~Drawable() { std::erase(Registry(), this); }

const std::vector<Drawable*>& Drawable::Registered() { return Registry(); }

}  // namespace engine
