#pragma once
// Draws the 3D scene through its main camera: the mesh renderers of active
// objects with their materials, ambient, directional and point lights, the key
// light's shadows, fog and the sky; and the text labels that stand in the world
// rather than on a canvas. The engine's frame (y up, x right, a camera at zero
// rotation looking along +z) becomes OpenGL's by turning the view's z round.
// Shaders and calls keep to what OpenGL ES 3.0 also has.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/scene.h"
#include "engine/desktop/gl_resources.h"
#include "engine/desktop/letterbox.h"
#include "engine/desktop/shadow_view.h"
#include "engine/desktop/texture_cache.h"
#include "engine/graphics/graphics_components.h"
#include "engine/ui/text_label.h"

namespace engine::desktop {

class Renderer {
 public:
  // shadowMapSide: texels along each side of the key light's shadow map.
  static std::unique_ptr<Renderer> create(TextureCache& textures, int shadowMapSide, std::string& error);
  ~Renderer();

  // Whether the key light casts shadows (on until turned off); and whether the
  // driver can draw them at all.
  void setShadows(bool on) { shadowsOn_ = on; }
  bool shadowsAvailable() const { return squareShadow_->complete() && cubeShadow_->complete(); }

  // Clears the viewport to the camera's background and draws the scene into it.
  void draw(const Scene& scene, const Viewport& viewport);

 private:
  struct Item;
  Renderer(TextureCache& textures, std::unique_ptr<GlProgram> program, std::unique_ptr<GlProgram> depthProgram,
           int shadowMapSide);
  // Built on first use and shared by every renderer of the same shape and numbers.
  const GlMesh& mesh(Shape shape, const ShapeParams& params = {});
  // Draws the shadow map of the key light when there is one; the light then lit by it.
  const Light* drawShadowMap(const Scene& scene, const Camera& camera, const std::vector<Item>& solid);
  void collectCasters(const std::vector<Item>& solid, const ShadowView& view);
  void drawCasters(const GlShadowMap& map, const ShadowView& view, const std::array<bool, 6>& faces);
  void setLights(const Scene& scene, const Vec3& cameraPosition, const Light* keyLight);
  void drawSky(const Scene& scene, const Vec3& cameraPosition, float farClip);
  void drawItem(const Item& item);
  void applyMaterial(const Material& material);
  void drawLabels(const Scene& scene, const Vec3& cameraPosition);
  void drawLabel(const TextLabel& label);

  TextureCache* textures_;
  std::unique_ptr<GlProgram> program_;
  std::unique_ptr<GlProgram> depthProgram_;    // draws the shadow map
  std::unique_ptr<GlShadowMap> squareShadow_;  // a directional key light's
  std::unique_ptr<GlShadowMap> cubeShadow_;    // a point key light's, half as wide a face
  bool shadowsOn_ = true;
  // What each face of the shadow map holds: a face is drawn again only when
  // the light's view or a caster in it changes, which in a still room is never.
  struct Caster {
    const GlMesh* mesh;
    Mat4 model;
    bool operator==(const Caster&) const = default;
  };
  std::array<std::vector<Caster>, 6> casters_, drawnCasters_;
  std::optional<ShadowView> drawnView_;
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
