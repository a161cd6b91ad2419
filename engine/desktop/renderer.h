#pragma once
// Draws the 3D scene through its main camera: the mesh renderers of active
// objects with their materials, ambient, directional and point lights, fog and
// the sky; and the text labels that stand in the world rather than on a
// canvas. The engine's frame (y up, x right, a camera at zero rotation looking
// along +z) becomes OpenGL's by turning the view's z round.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/scene.h"
#include "engine/desktop/gl_resources.h"
#include "engine/desktop/letterbox.h"
#include "engine/desktop/texture_cache.h"
#include "engine/graphics/graphics_components.h"
#include "engine/ui/text_label.h"

namespace engine::desktop {

class Renderer {
 public:
  static std::unique_ptr<Renderer> create(TextureCache& textures, std::string& error);
  ~Renderer();

  // Clears the viewport to the camera's background and draws the scene into it.
  void draw(const Scene& scene, const Viewport& viewport);

 private:
  struct Item;
  Renderer(TextureCache& textures, std::unique_ptr<GlProgram> program);
  // Built on first use and shared by every renderer of the same shape and numbers.
  const GlMesh& mesh(Shape shape, const ShapeParams& params = {});
  void setLights(const Scene& scene, const Vec3& cameraPosition);
  void drawSky(const Scene& scene, const Vec3& cameraPosition, float farClip);
  void drawItem(const Item& item);
  void applyMaterial(const Material& material);
  void drawLabels(const Scene& scene, const Vec3& cameraPosition);
  void drawLabel(const TextLabel& label);

  TextureCache* textures_;
  std::unique_ptr<GlProgram> program_;
  struct CachedMesh {
    Shape shape;
    ShapeParams params;
    std::unique_ptr<GlMesh> mesh;
  };
  std::unordered_multimap<std::size_t, CachedMesh> meshes_;  // by meshHash
  std::unique_ptr<GlMesh> sky_;
  TextTextures texts_;
};

// A text label in the world is a flat sign that turns with its object (like a
// quad mesh, read from its -z side) and is lit by nothing, though fog veils it.
// Its letters are kWorldUnitsPerFontUnit world units per font unit, so a
// fontSize of 100 is one world unit to the em, times the object's scale; the
// box is the text's own size (only line breaks break it, best fit is unused),
// and the label's alignment is also its anchor: an upper-left label hangs
// down-right from the object's position, a middle-center one is centred on it.
inline constexpr float kWorldUnitsPerFontUnit = 0.01f;
inline constexpr float kLabelEmPixels = 64.0f;  // the texture's resolution
// The model matrix of the sign of a text of size (world units) on an object.
Mat4 worldLabelModel(const Mat4& objectWorld, TextAlignment alignment, Vec2 size);

// The view and projection the renderer and the engine's picking agree on.
Mat4 viewMatrix(const Vec3& cameraPosition, const Quat& cameraRotation);
Mat4 projectionMatrix(float fieldOfView, float nearClip, float farClip);

}  // namespace engine::desktop
