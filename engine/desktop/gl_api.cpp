#include "engine/desktop/gl_api.h"

#include <epoxy/gl.h>

namespace engine::desktop {

std::string_view glApiName(GlApi api) { return api == GlApi::OpenGlEs30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core"; }

std::string_view shaderPrelude(GlApi api) {
  if (api == GlApi::OpenGl33) return "#version 330 core\n";
  // ES has no default precision for floats and shadow samplers in fragment
  // shaders; highp keeps the lighting, fog and shadow sums as exact as on the
  // desktop.
  return "#version 300 es\n"
         "precision highp float;\n"
         "precision highp int;\n"
         "precision mediump sampler2D;\n"
         "precision highp sampler2DShadow;\n"
         "precision highp samplerCubeShadow;\n";
}

std::string shaderSource(std::string_view body) {
  std::string source(shaderPrelude(currentGlApi()));
  source += body;
  return source;
}

GlApi currentGlApi() { return epoxy_is_desktop_gl() ? GlApi::OpenGl33 : GlApi::OpenGlEs30; }

}  // namespace engine::desktop
