#pragma once
// Draws the 3D scene through its main camera: the mesh renderers of active
// objects with their materials, ambient, directional and point lights, fog and
// the sky. The engine's frame (y up, x right, a camera at zero rotation looking
// along +z) becomes OpenGL's by turning the view's z round.

#include <map>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/desktop/gl_resources.h"
#include "engine/desktop/letterbox.h"
#include "engine/desktop/texture_cache.h"
#include "engine/graphics/graphics_components.h"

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
  const GlMesh& mesh(Shape shape);
  void setLights(const Scene& scene, const Vec3& cameraPosition);
  void drawSky(const Scene& scene, const Vec3& cameraPosition, float farClip);
  void drawItem(const Item& item);
  void applyMaterial(const Material& material);

  TextureCache* textures_;
  std::unique_ptr<GlProgram> program_;
  std::map<Shape, std::unique_ptr<GlMesh>> meshes_;
  std::unique_ptr<GlMesh> sky_;
};

// The view and projection the renderer and the engine's picking agree on.
Mat4 viewMatrix(const Vec3& cameraPosition, const Quat& cameraRotation);
Mat4 projectionMatrix(float fieldOfView, float nearClip, float farClip);

}  // namespace engine::desktop
