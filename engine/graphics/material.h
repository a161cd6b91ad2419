#pragma once
// A surface look shared by the renderers that name it: colour, picture,
// transparency, emission, and named float properties (the sky's "_Rotation").

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/math.h"

namespace engine {

class Material {
 public:
  std::string name;
  Vec4 color{1.0f};     // alpha below 1 draws it transparent
  PictureRef picture;   // drawn over the colour, may be empty
  Vec3 emission{0.0f};  // light of its own
  bool transparent = false;

  float getFloat(std::string_view property) const;
  void setFloat(std::string_view property, float value);
  bool hasFloat(std::string_view property) const;

 private:
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
