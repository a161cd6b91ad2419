/*
 * Draws one scene into one rectangle of the current framebuffer with OpenGL. Each frame splits the
 * active meshes into solid and see-through ones, brings the key light's shadow map up to date from
 * the solid ones, then draws solids, sky, see-through surfaces and world texts in that order. One
 * shader program serves all four, switched by uniforms such as uUnlit, uFarthest and uLabel, so a
 * step that sets a switch has to clear it for the next. Meshes and shadow casters are kept from
 * frame to frame, so shapes are built once and a shadow face is redrawn only when its view or
 * casters change.
 */
#include "engine/desktop/renderer.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/desktop/shadow_view.h"
#include "engine/graphics/graphics_components.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_size.h"
#include "engine/ui/text_label.h"

namespace engine::desktop {

namespace {

// These two limits are also the array sizes 4 and 8 written into the fragment shader; change both
// sides together, or the light loops and uploads no longer match the arrays.
constexpr int kMaxDirectional = 4;
constexpr int kMaxPoint = 8;
constexpr int kPictureSide = 512;
// Texture units: pictures use 0.
constexpr int kSquareShadowUnit = 1;
// The three samplers have different types, and OpenGL refuses to draw when such samplers share a
// unit, so each type needs a unit of its own.
constexpr int kCubeShadowUnit = 2;
// Surfaces glowing at least this much in a channel are lights themselves: they cast no shadow.
constexpr float kGlowCastsNoShadow = 0.5f;
// The fragment shader compares uShadowKind with the bare numbers 0, 1 and 2, so these values
// cannot be renumbered here alone.
enum ShadowKind { kNoShadow = 0, kDirectionalShadow = 1, kPointShadow = 2 };

// The normal offset grows with distance for a point light, because a texel of its cube covers more
// ground farther out: an offset of 0.01 moves a point 5 units away by 0.05. A directional light
// uses the offset as it is. A zero normal is left at zero, as normalising it would divide by zero.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform bool uFarthest;
uniform mat4 uShadowMatrix;  // into a directional key light's map
uniform float uShadowOffset;
uniform bool uShadowFromPoint;
uniform vec3 uShadowFrom;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;  // where the key light's map is read: in its clip space, or in the world round a point light
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * world;
  if (uFarthest) gl_Position.z = gl_Position.w;  // behind everything, whatever its size
  // Compared a little way out along the normal, so a surface does not shade itself.
  float offset = uShadowOffset * (uShadowFromPoint ? length(world.xyz - uShadowFrom) : 1.0);
  vec3 normal = length(vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0);
  vec4 moved = vec4(world.xyz + normal * offset, 1.0);
  vShadow = uShadowFromPoint ? moved : uShadowMatrix * moved;
}
)";

// Depth only, into the key light's shadow map.
const char* kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// An empty main is enough: the rasteriser's own depth is what gets written.
const char* kDepthFragmentShader = R"(#version 330 core
void main() {}
)";

// Output is premultiplied, to suit the blend function set in draw. A picture's alpha only mixes it
// over uColor and does not make the surface see-through; that comes from uColor.a alone. cubeShare
// rebuilds the depth a cube face would have stored: with near 1, far 3 and a largest axis distance
// of 1.5 it gets 0.5 * (2 - 2) + 0.5 = 0.5. Point lights fade to nothing at their range: at half
// of it the factor is (1 - 0.25) squared, about 0.56.
const char* kFragmentShader = R"(#version 330 core
precision highp float;
precision highp sampler2DShadow;
precision highp samplerCubeShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uHasPicture;
uniform sampler2D uPicture;
uniform bool uUnlit;
uniform vec3 uAmbient;
uniform int uDirectionalCount;
uniform vec3 uDirectionalTo[4];
uniform vec3 uDirectionalColor[4];
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform vec3 uCamera;
uniform bool uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform bool uLabel;
uniform int uShadowKind;   // 0 none, 1 a directional light's, 2 a point light's
uniform int uShadowIndex;  // which light of its kind
uniform sampler2DShadow uShadowMap;
uniform samplerCubeShadow uShadowCube;
uniform vec2 uShadowTexel;  // one over the side of the map, or of a cube face
uniform vec3 uShadowFrom;
uniform vec2 uShadowDepth;  // near and far of the cube's faces
out vec4 fragColor;

// How much of the key light reaches this point: four smoothed looks into its
// map round the point; outside the map, all of it.
float squareShare() {
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  vec2 d = 0.5 * uShadowTexel;
  return 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-d.x, -d.y), p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(d.x, -d.y), p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(-d.x, d.y), p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(d.x, d.y), p.z)));
}

// The cube face that holds a direction is drawn along its largest axis, so
// the point's depth in that face follows from its distance along that axis.
float cubeShare() {
  vec3 d = vShadow.xyz - uShadowFrom;
  float m = max(abs(d.x), max(abs(d.y), abs(d.z)));
  float n = uShadowDepth.x;
  float f = uShadowDepth.y;
  if (m <= n || m >= f) return 1.0;
  float depth = 0.5 * ((f + n) / (f - n) - 2.0 * f * n / ((f - n) * m)) + 0.5;
  float t = m * uShadowTexel.x;  // half a texel at that distance: a face is 2 m across there
  return 0.25 * (texture(uShadowCube, vec4(d + vec3(t, t, t), depth)) +
                 texture(uShadowCube, vec4(d + vec3(t, -t, -t), depth)) +
                 texture(uShadowCube, vec4(d + vec3(-t, t, -t), depth)) +
                 texture(uShadowCube, vec4(d + vec3(-t, -t, t), depth)));
}

float keyLightShare() {
  if (uShadowKind == 0) return 1.0;
  return uShadowKind == 2 ? cubeShare() : squareShare();
}

vec3 fogged(vec3 rgb) {
  if (!uFog) return rgb;
  float f = uFogDensity * length(uCamera - vWorld);
  return mix(uFogColor, rgb, clamp(exp(-f * f), 0.0, 1.0));
}

vec4 surface() {
  vec4 base = uColor;
  if (uHasPicture) {
    vec4 t = texture(uPicture, vUv);
    // The picture is premultiplied: bring it back to straight colour.
    vec3 straight = t.a > 0.0 ? t.rgb / t.a : vec3(0.0);
    base = vec4(mix(uColor.rgb, straight * uColor.rgb, t.a), uColor.a);
  }
  return base;
}

void main() {
  if (uLabel) {  // a text in its own colours, unlit, only where its letters are
    vec4 t = texture(uPicture, vUv);
    vec3 straight = t.a > 0.0 ? t.rgb / t.a : vec3(0.0);
    fragColor = vec4(fogged(straight) * t.a, t.a);
    return;
  }
  vec4 base = surface();
  if (uUnlit) {
    float up = clamp(normalize(vWorld - uCamera).y, 0.0, 1.0);
    fragColor = vec4(base.rgb * (0.55 + 0.45 * up), 1.0);
    return;
  }
  vec3 toEye = normalize(uCamera - vWorld);
  vec3 n = normalize(vNormal);
  if (dot(n, toEye) < 0.0) n = -n;  // the back of a plane is lit like its front
  vec3 diffuse = uAmbient * (0.8 + 0.2 * n.y);
  vec3 shine = vec3(0.0);
  float key = keyLightShare();
  for (int i = 0; i < uDirectionalCount; ++i) {
    vec3 l = uDirectionalTo[i];
    vec3 light = uDirectionalColor[i] * (uShadowKind == 1 && i == uShadowIndex ? key : 1.0);
    diffuse += light * max(dot(n, l), 0.0);
    shine += light * pow(max(dot(n, normalize(l + toEye)), 0.0), 24.0);
  }
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPosition[i] - vWorld;
    float dist = length(d);
    float fall = clamp(1.0 - (dist * dist) / (uPointRange[i] * uPointRange[i]), 0.0, 1.0);
    fall *= fall;
    if (uShadowKind == 2 && i == uShadowIndex) fall *= key;
    vec3 l = d / max(dist, 1e-4);
    diffuse += uPointColor[i] * fall * max(dot(n, l), 0.0);
    shine += uPointColor[i] * fall * pow(max(dot(n, normalize(l + toEye)), 0.0), 24.0);
  }
  vec3 rgb = fogged(base.rgb * diffuse + 0.12 * shine + uEmission);
  fragColor = vec4(rgb * base.a, base.a);
}
)";

// Stands in for meshes without a material. It is built on first use and lives until the program
// ends, so an Item can keep its address.
const Material& fallbackMaterial() {
  static const Material material = [] {
    Material m;
    m.name = "default";
    m.color = Vec4(0.72f, 0.62f, 0.5f, 1.0f);  // sandstone
    return m;
  }();
  return material;
}

// Decides more than blending: a see-through item is drawn after the sky, farthest first, writes no
// depth and casts no shadow. The margin below 1 keeps a colour that is opaque but for rounding
// among the solids.
bool seeThrough(const Material& m) { return m.transparent || m.color.a < 0.999f; }

// One channel is enough: an emission of (0.5, 0, 0) counts as glowing, (0.4, 0.4, 0.4) does not.
bool glows(const Material& m) { return std::max({m.emission.r, m.emission.g, m.emission.b}) >= kGlowCastsNoShadow; }

// The search starts at the object itself, so a label sitting directly on a canvas object counts
// too.
bool underCanvas(const Object& o) {
  for (const Object* up = &o; up; up = up->parent())
    if (up->getComponent<Canvas>()) return true;
  return false;
}

// Horizontal and vertical share of the text's box left of and below its anchor.
Vec2 anchorShare(TextAlignment alignment) {
  // The enum has to run row by row from the top left, three to a row. Value 5 is column 2 of row 1
  // and gives (1, 0.5): the whole width lies left of the anchor and half the height below it.
  const int i = static_cast<int>(alignment);
  // NOLINTNEXTLINE(bugprone-integer-division): i / 3 is the row, a whole number
  return Vec2(static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f);
}

}  // namespace

// Lives for a single draw call. The pointers are borrowed from the scene or from fallbackMaterial,
// so the scene must not change while the lists are in use.
struct Renderer::Item {
  const MeshRenderer* renderer;
  const Material* material;
  Mat4 model;
  float depth;  // squared distance to the camera
};

// The world looks along +Z while OpenGL's eye space looks along -Z, so Z is mirrored after the
// camera's pose is undone. With the camera unturned at the origin, a point 5 ahead goes from z = 5
// to z = -5. The mirroring also reverses the winding of triangles, which matters to anyone turning
// face culling on.
Mat4 viewMatrix(const Vec3& cameraPosition, const Quat& cameraRotation) {
  const Mat4 pose = glm::translate(Mat4(1.0f), cameraPosition) * glm::mat4_cast(cameraRotation);
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

// The field of view is vertical and in degrees; the aspect comes from the canvas constants, not
// from the viewport. The clip planes are kept apart and above zero, since the projection divides
// by both their values and their difference: near 0 and far 0 become 0.001 and 0.002.
Mat4 projectionMatrix(float fieldOfView, float nearClip, float farClip) {
  const float nearPlane = std::max(nearClip, 1e-3f);
  return glm::perspective(fieldOfView * kDegToRad, kCanvasWidth / kCanvasHeight, nearPlane,
                          std::max(farClip, nearPlane * 2.0f));
}

// Needs a current OpenGL context. Returns null as soon as one program fails to build, with error
// handed to that build for the reason.
std::unique_ptr<Renderer> Renderer::create(TextureCache& textures, int shadowMapSide, std::string& error) {
  auto program = GlProgram::build(kVertexShader, kFragmentShader, error);
  if (!program) return nullptr;
  auto depthProgram = GlProgram::build(kDepthVertexShader, kDepthFragmentShader, error);
  if (!depthProgram) return nullptr;
  return std::unique_ptr<Renderer>(new Renderer(textures, std::move(program), std::move(depthProgram), shadowMapSide));
}

// The texture cache is borrowed and must outlive the renderer. A cube face gets half the side of
// the square map: with 2048, six faces of 1024 hold one and a half times the square map's texels,
// not six times.
Renderer::Renderer(TextureCache& textures, std::unique_ptr<GlProgram> program, std::unique_ptr<GlProgram> depthProgram,
                   int shadowMapSide)
    : textures_(&textures),
      program_(std::move(program)),
      depthProgram_(std::move(depthProgram)),
      squareShadow_(std::make_unique<GlShadowMap>(shadowMapSide, false)),
      cubeShadow_(std::make_unique<GlShadowMap>(shadowMapSide / 2, true)),
      sky_(std::make_unique<GlMesh>(buildSkyDome())) {}

Renderer::~Renderer() = default;

// Different shapes may share a hash, so each entry under it is compared in full before it is
// reused. The meshes sit behind unique_ptr, so the returned reference stays good while the map
// grows; the caster lists rely on this, as they hold mesh addresses across frames.
const GlMesh& Renderer::mesh(Shape shape, const ShapeParams& params) {
  const std::size_t hash = meshHash(shape, params);
  const auto [first, last] = meshes_.equal_range(hash);
  for (auto it = first; it != last; ++it)
    if (sameMesh(it->second.shape, it->second.params, shape, params)) return *it->second.mesh;
  auto built = std::make_unique<GlMesh>(buildShape(shape, params));
  // Taken before the pointer is moved into the map, after which built is empty.
  const GlMesh& out = *built;
  meshes_.emplace(hash, CachedMesh{shape, params, std::move(built)});
  return out;
}

// Without a main camera the viewport is still cleared, to opaque black, and nothing else is drawn.
// Nothing is culled by the camera's view here, so objects behind the camera can still throw
// shadows into the picture.
void Renderer::draw(const Scene& scene, const Viewport& viewport) {
  const Camera* camera = Camera::main(scene);
  std::vector<Item> solid, clear;
  const Vec3 eye = camera ? camera->object().worldPosition() : Vec3(0.0f);
  scene.forEachObject([&](Object& o) {
    if (!camera || !o.activeInHierarchy()) return;
    const auto* r = o.getComponent<MeshRenderer>();
    if (!r || !r->enabled) return;
    const Material& m = r->material ? *r->material : fallbackMaterial();
    const Mat4 model = o.worldMatrix();
    const Vec3 at(model[3]);
    // Measured to the object's origin, not to its nearest surface. The square is enough because
    // only the order is used.
    const float depth = glm::dot(at - eye, at - eye);
    (seeThrough(m) ? clear : solid).push_back(Item{r, &m, model, depth});
  });
  // Has to come before the viewport and depth state are set, because it changes them when it
  // redraws a map. It also has to see the solids before they are sorted: the caster lists are
  // compared in order, and sorting by distance would make a moving camera look like a change of
  // casters.
  const Light* keyLight = camera ? drawShadowMap(scene, *camera, solid) : nullptr;

  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // glClear ignores the viewport; only the scissor keeps it from wiping the rest of the
  // framebuffer.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  const Vec4 background = camera ? camera->background : Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  if (!camera) return;

  const Mat4 viewProjection = projectionMatrix(camera->fieldOfView, camera->nearClip, camera->farClip) *
                              viewMatrix(eye, camera->object().worldRotation());
  program_->use();
  program_->set("uViewProjection", viewProjection);
  program_->set("uCamera", eye);
  program_->set("uPicture", 0);
  program_->set("uShadowMap", kSquareShadowUnit);
  program_->set("uShadowCube", kCubeShadowUnit);
  squareShadow_->bindTexture(kSquareShadowUnit);
  cubeShadow_->bindTexture(kCubeShadowUnit);
  // Planes are seen from both sides, and the fragment shader turns the normal towards the eye for
  // the back.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  setLights(scene, eye, keyLight);
  // Nearest first, then the sky only where nothing covers it: hidden pixels
  // are not shaded at all, which is most of a software renderer's frame.
  std::stable_sort(solid.begin(), solid.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  glEnable(GL_DEPTH_TEST);
  // Equal depths must pass: the sky is placed at exactly 1.0, the value the buffer was cleared to,
  // and GL_LESS would reject all of it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  for (const Item& item : solid) drawItem(item);
  // After the solids, so covered sky is skipped, and before the see-through surfaces, which blend
  // over it and leave no depth to hold it back.
  drawSky(scene, eye, camera->farClip);
  std::stable_sort(clear.begin(), clear.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  // See-through surfaces and texts are still hidden by solids, but do not hide one another. The
  // mask has to be back on before the next frame, since glClear leaves the depth buffer alone
  // while it is off.
  glDepthMask(GL_FALSE);
  for (const Item& item : clear) drawItem(item);
  drawLabels(scene, eye);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_DEPTH_TEST);
}

// Returns the light whose map is ready, or null when shadows are off, unavailable or no key light
// is found. The light is returned even if no face had to be redrawn, since the map from an earlier
// frame still holds.
const Light* Renderer::drawShadowMap(const Scene& scene, const Camera& camera, const std::vector<Item>& solid) {
  const Vec3 eye = camera.object().worldPosition();
  const Light* key = shadowsOn_ && shadowsAvailable() ? findKeyLight(scene, eye) : nullptr;
  program_->use();
  program_->set("uShadowKind", kNoShadow);
  if (!key) return nullptr;
  const bool point = key->kind == LightKind::Point;
  const GlShadowMap& map = point ? *cubeShadow_ : *squareShadow_;
  const ShadowView view =
      shadowView(*key, EyeView{eye, camera.object().worldRotation(), camera.fieldOfView, camera.farClip}, map.side());
  // Uniforms go to the program in use, so they are all set before drawCasters switches to the
  // depth program. For a point light the shader ignores this matrix and looks the cube up by
  // direction.
  program_->set("uShadowMatrix", view.faces[0]);
  program_->set("uShadowOffset", view.normalOffset);
  program_->set("uShadowFromPoint", point ? 1 : 0);
  program_->set("uShadowFrom", view.lightPosition);
  program_->set("uShadowDepth", view.depthRange);
  program_->set("uShadowTexel", Vec2(1.0f / static_cast<float>(map.side())));
  collectCasters(solid, view);
  std::array<bool, 6> redraw{};
  bool any = false;
  for (int face = 0; face < view.faceCount(); ++face) {
    const auto f = static_cast<std::size_t>(face);
    // A changed view redraws every face, a changed caster list only its own. When an object moves
    // within one face of a resting point light, the other five keep their depths.
    redraw[f] = drawnView_ != view || casters_[f] != drawnCasters_[f];
    any = any || redraw[f];
  }
  if (!any) return key;
  drawnView_ = view;
  // drawCasters reads drawnCasters_, so the swap comes first. Faces that are not redrawn swap
  // equal lists, and the old lists keep their memory for the next frame.
  std::swap(casters_, drawnCasters_);
  drawCasters(map, view, redraw);
  return key;
}

// Sorts the casters by the faces they can reach; one that spans an edge goes into several.
// See-through items are not in the list passed in, so they cast nothing.
void Renderer::collectCasters(const std::vector<Item>& solid, const ShadowView& view) {
  for (auto& face : casters_) face.clear();
  for (const Item& item : solid) {
    if (!item.renderer->castShadows || glows(*item.material)) continue;
    const GlMesh& m = mesh(item.renderer->shape, item.renderer->params);
    const Vec3 centre(item.model * Vec4(m.centre(), 1.0f));
    // The bounding sphere grows by the largest of the three axis scales: a mesh of radius 0.5
    // scaled by 1, 3 and 2 is tested with radius 1.5.
    const float scale = std::max(
        {glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])), glm::length(Vec3(item.model[2]))});
    for (int face = 0; face < view.faceCount(); ++face)
      if (view.reaches(face, centre, m.radius() * scale))
        casters_[static_cast<std::size_t>(face)].push_back(Caster{&m, item.model});
  }
}

// Redraws the marked faces from drawnCasters_ and leaves the others untouched. The framebuffer and
// program are put back at the end; the viewport is not, so draw sets it afterwards.
void Renderer::drawCasters(const GlShadowMap& map, const ShadowView& view, const std::array<bool, 6>& faces) {
  // The frame may be going to an offscreen target, so the current binding is remembered instead of
  // assuming framebuffer 0.
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  glViewport(0, 0, map.side(), map.side());
  // A scissor left on would limit the clear below to part of the map.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  // Pushed back by its slope too, against acne on surfaces the light grazes.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The first number scales with the slope, the second is a constant push: a surface square to the
  // light moves by 2 of the smallest depth steps, a steep one by more.
  glPolygonOffset(1.5f, 2.0f);
  depthProgram_->use();
  for (int face = 0; face < view.faceCount(); ++face) {
    const auto f = static_cast<std::size_t>(face);
    if (!faces[f]) continue;
    map.bindFramebuffer(face);
    glClear(GL_DEPTH_BUFFER_BIT);
    depthProgram_->set("uLightViewProjection", view.faces[f]);
    for (const Caster& caster : drawnCasters_[f]) {
      depthProgram_->set("uModel", caster.model);
      caster.mesh->draw();
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  program_->use();
}

// Uploads fog, ambient light and the lights. Directional lights are taken in scene order up to
// four, point lights by distance to the camera up to eight. If the key light is among those left
// out, shadowAt stays at kNoShadow and the frame has no shadow.
void Renderer::setLights(const Scene& scene, const Vec3& cameraPosition, const Light* keyLight) {
  const RenderSettings& settings = scene.renderSettings();
  program_->set("uAmbient", Vec3(settings.ambientColor));
  program_->set("uFog", settings.fog ? 1 : 0);
  program_->set("uFogColor", Vec3(settings.fogColor));
  program_->set("uFogDensity", settings.fogDensity);
  std::vector<Vec3> dirTo, dirColor, pointAt, pointColor;
  std::vector<float> pointRange;
  std::vector<std::pair<float, const Light*>> points;
  std::pair<int, int> shadowAt{kNoShadow, 0};  // kind and index of the key light among those drawn
  scene.forEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    const Light* light = o.getComponent<Light>();
    if (!light) return;
    if (light->kind == LightKind::Directional) {
      if (dirTo.size() >= kMaxDirectional) return;
      // The index is the light's place among those uploaded, read before the push: a third
      // directional light gets index 2, as the shader's loop counts.
      if (light == keyLight) shadowAt = {kDirectionalShadow, static_cast<int>(dirTo.size())};
      // A light shines along its forward; surfaces face back towards it.
      dirTo.push_back(-glm::normalize(o.worldRotation() * Vec3(0, 0, 1)));
      dirColor.push_back(Vec3(light->color) * light->intensity);
      return;
    }
    points.emplace_back(distance(o.worldPosition(), cameraPosition), light);
  });
  // The nearest point lights matter most when there are more than the shader takes.
  std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [d, light] : points) {
    if (pointAt.size() >= kMaxPoint) break;
    if (light == keyLight) shadowAt = {kPointShadow, static_cast<int>(pointAt.size())};
    pointAt.push_back(light->object().worldPosition());
    pointColor.push_back(Vec3(light->color) * light->intensity);
    // The shader divides by the square of the range, so zero is not let through.
    pointRange.push_back(std::max(light->range, 1e-3f));
  }
  program_->set("uShadowKind", shadowAt.first);
  program_->set("uShadowIndex", shadowAt.second);
  program_->set("uDirectionalCount", static_cast<int>(dirTo.size()));
  // An empty vector has no first element to take the address of. The zero count already keeps the
  // shader from reading the arrays.
  if (!dirTo.empty()) {
    glUniform3fv(program_->uniform("uDirectionalTo"), static_cast<GLsizei>(dirTo.size()), &dirTo[0][0]);
    glUniform3fv(program_->uniform("uDirectionalColor"), static_cast<GLsizei>(dirColor.size()), &dirColor[0][0]);
  }
  program_->set("uPointCount", static_cast<int>(pointAt.size()));
  if (!pointAt.empty()) {
    glUniform3fv(program_->uniform("uPointPosition"), static_cast<GLsizei>(pointAt.size()), &pointAt[0][0]);
    glUniform3fv(program_->uniform("uPointColor"), static_cast<GLsizei>(pointColor.size()), &pointColor[0][0]);
    glUniform1fv(program_->uniform("uPointRange"), static_cast<GLsizei>(pointRange.size()), pointRange.data());
  }
}

// Without a sky material the background colour stays. The dome is centred on the camera, so it
// does not shift as the camera moves, and turns only about the vertical axis. Its depth is
// overridden by uFarthest, so the radius does not decide what it covers.
void Renderer::drawSky(const Scene& scene, const Vec3& cameraPosition, float farClip) {
  const MaterialRef& sky = scene.renderSettings().sky;
  if (!sky) return;
  const float turn = sky->hasFloat("_Rotation") ? sky->getFloat("_Rotation") : 0.0f;
  const float radius = std::max(farClip * 0.5f, 1.0f);
  const Mat4 model = glm::translate(Mat4(1.0f), cameraPosition) * glm::mat4_cast(rotationFromEuler({0, turn, 0})) *
                     glm::scale(Mat4(1.0f), Vec3(radius));
  program_->set("uUnlit", 1);
  program_->set("uFarthest", 1);
  program_->set("uModel", model);
  program_->set("uNormalMatrix", glm::mat3(1.0f));
  applyMaterial(*sky);
  glDepthMask(GL_FALSE);
  sky_->draw();
  glDepthMask(GL_TRUE);
  // The same program draws the see-through items next; left on, these switches would push them to
  // the far plane and skip their lighting.
  program_->set("uFarthest", 0);
  program_->set("uUnlit", 0);
}

// A material without a picture, or one whose picture comes back null, is drawn in its plain
// colour. Whatever texture is still bound to unit 0 is then ignored.
void Renderer::applyMaterial(const Material& material) {
  program_->set("uColor", material.color);
  program_->set("uEmission", material.emission);
  const GlTexture* picture =
      material.picture ? textures_->picture(material.picture->path, kPictureSide, kPictureSide, true) : nullptr;
  program_->set("uHasPicture", picture ? 1 : 0);
  if (picture) picture->bind(0);
}

void Renderer::drawItem(const Item& item) {
  program_->set("uModel", item.model);
  // The inverse transpose keeps normals upright on stretched surfaces: with a scale of (2, 1, 1)
  // the normal (1, 1, 0) becomes (0.5, 1, 0). The shader normalises the result, so its length does
  // not matter.
  program_->set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
  applyMaterial(*item.material);
  mesh(item.renderer->shape, item.renderer->params).draw();
}

// Places the text's box so that its anchor lies on the object's origin. With alignment value 0 the
// share is (0, 1), so a box of 4 by 2 has its centre at (2, -1), right of and below the origin.
Mat4 worldLabelModel(const Mat4& objectWorld, TextAlignment alignment, Vec2 size) {
  const Vec2 centre = (Vec2(0.5f) - anchorShare(alignment)) * size;
  return objectWorld * glm::translate(Mat4(1.0f), Vec3(centre, 0.0f)) * glm::scale(Mat4(1.0f), Vec3(size, 1.0f));
}

// Runs with depth writes already off and blending on, as draw left them. Labels under a canvas are
// skipped here, and the text cache is used only between beginFrame and endFrame.
void Renderer::drawLabels(const Scene& scene, const Vec3& cameraPosition) {
  texts_.beginFrame();
  std::vector<std::pair<float, const TextLabel*>> labels;
  scene.forEachObject([&](Object& o) {
    const TextLabel* label = o.getComponent<TextLabel>();
    if (!label || label->text.empty() || !o.activeInHierarchy() || underCanvas(o)) return;
    const Vec3 d = o.worldPosition() - cameraPosition;
    labels.emplace_back(glm::dot(d, d), label);
  });
  // Farthest first: a text's clear parts must not hide the texts behind it.
  std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  program_->set("uLabel", 1);
  for (const auto& entry : labels) drawLabel(*entry.second);
  program_->set("uLabel", 0);
  texts_.endFrame();
}

void Renderer::drawLabel(const TextLabel& label) {
  const TextStyle style = styleOf(label);
  // An em is rasterised at the same number of pixels whatever the font size, so the size must be
  // above zero. Dividing the texture's size by this scale below brings the font size back:
  // doubling it halves the scale and makes the text twice as large in the world from equally fine
  // letters.
  const float pixelsPerFontUnit = kLabelEmPixels / static_cast<float>(style.fontSize);
  const GlTexture& texture = texts_.unwrapped(style, pixelsPerFontUnit);
  const Vec2 size = Vec2(static_cast<float>(texture.width()), static_cast<float>(texture.height())) /
                    pixelsPerFontUnit * kWorldUnitsPerFontUnit;
  const Mat4 model = worldLabelModel(label.object().worldMatrix(), style.alignment, size);
  program_->set("uModel", model);
  program_->set("uNormalMatrix", glm::mat3(1.0f));
  texture.bind(0);
  mesh(Shape::Quad).draw();
}

}  // namespace engine::desktop
