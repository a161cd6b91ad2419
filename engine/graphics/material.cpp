/*
 * Keeps a material's named floats in a list searched from the front; setFloat overwrites a name
 * already there, so each is held once.
 */
#include "engine/graphics/material.h"

#include <algorithm>

namespace engine {

float Material::getFloat(std::string_view property) const {
  for (const auto& [key, value] : floats_)
    if (key == property) return value;
  // Zero also stands for a property never set; hasFloat tells the two apart.
  return 0.0f;
}

bool Material::hasFloat(std::string_view property) const {
  return std::any_of(floats_.begin(), floats_.end(), [&](const auto& p) { return p.first == property; });
}

void Material::setFloat(std::string_view property, float value) {
  for (auto& [key, v] : floats_) {
    if (key == property) {
      v = value;
      return;
    }
  }
  floats_.emplace_back(std::string(property), value);
}

}  // namespace engine
