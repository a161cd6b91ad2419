#include "engine/desktop/gl_api.h"

#include <epoxy/gl.h>

namespace engine::desktop {

std::string_view glApiName(GlApi api) { return api == GlApi::OpenGlEs30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core"; }

std::string_view shaderPrelude(GlApi api) {
  if (api == GlApi::OpenGl33) return "#version 330 core\n";
  // ES has no default float precision in fragment shaders; highp keeps the
  // lighting and fog sums as exact as on the desktop.
  return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
}

std::string shaderSource(std::string_view body) {
  std::string source(shaderPrelude(currentGlApi()));
  source += body;
  return source;
}

GlApi currentGlApi() { return epoxy_is_desktop_gl() ? GlApi::OpenGl33 : GlApi::OpenGlEs30; }

}  // namespace engine::desktop
