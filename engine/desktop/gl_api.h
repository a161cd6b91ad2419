#pragma once
// The two OpenGL flavours the renderer runs on unchanged: OpenGL 3.3 core on
// the desktop and OpenGL ES 3.0 on a phone (and on the desktop when asked,
// to try the phone's path). Shaders are written once, without a version
// line: the prelude of the context in use goes before each.

#include <string>
#include <string_view>

namespace engine::desktop {

enum class GlApi { OpenGl33, OpenGlEs30 };

std::string_view glApiName(GlApi api);  // "OpenGL 3.3 core", "OpenGL ES 3.0"

// The version line and, for ES, the default precisions.
std::string_view shaderPrelude(GlApi api);
// A shader's source for the context in use: its prelude, then body.
std::string shaderSource(std::string_view body);

// The flavour of the context current now.
GlApi currentGlApi();

}  // namespace engine::desktop
