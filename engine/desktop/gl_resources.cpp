/*
 * Makes, binds and frees the GL objects behind the owner classes. Constructors upload their data
 * at once and keep only GL names and a few numbers, so the caller's memory is not needed
 * afterwards. Failures show in two ways: a program build returns nullptr with a message, while a
 * shadow map is always constructed and carries a flag to be asked through complete().
 */
#include "engine/desktop/gl_resources.h"

#include <cstddef>

namespace engine::desktop {

namespace {

// Returns 0, which is never a shader's name, when compiling fails. The failed shader is already
// deleted then, and error holds at most 1023 characters of the driver's log.
GLuint compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = std::string("shader does not compile: ") + log;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::build(const char* vertexSource, const char* fragmentSource, std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return nullptr;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    // The vertex shader has no owner object, so this early return has to free it.
    glDeleteShader(vs);
    return nullptr;
  }
  const GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // Deleting an attached shader only marks it: GL keeps it until the program goes. Doing it here
  // covers both the linked and the failed case.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    error = std::string("shader does not link: ") + log;
    glDeleteProgram(id);
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(id));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

GlTexture::GlTexture(int width, int height, const unsigned char* premultipliedRgba, bool repeat)
    : width_(width), height_(height) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows are read as tightly packed. This is state of the context, not of the texture, and stays
  // set afterwards.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultipliedRgba);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Only repeating textures get mipmaps, so only they may use a mipmap filter. With that filter
  // and no smaller levels the texture would be incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeat ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (repeat) glGenerateMipmap(GL_TEXTURE_2D);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

void GlTexture::bind(int unit) const {
  // Leaves this unit active, unlike GlShadowMap::bindTexture, which goes back to unit 0.
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, id_);
}

GlShadowMap::GlShadowMap(int side, bool cube) : target_(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D), side_(side) {
  glGenTextures(1, &texture_);
  glBindTexture(target_, texture_);
  const int faces = cube ? 6 : 1;
  for (int face = 0; face < faces; ++face) {
    // The six face constants are consecutive, in the order +x, -x, +y, -y, +z, -z, so face 3 is
    // -y.
    const GLenum image = cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face) : GL_TEXTURE_2D;
    glTexImage2D(image, 0, GL_DEPTH_COMPONENT24, side, side, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  }
  // Linear filtering of the comparisons softens the edges of the shadows.
  glTexParameteri(target_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(target_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(target_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(target_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (cube) glTexParameteri(target_, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  // Sampling gives the result of a comparison instead of a depth: 1 where the reference is at or
  // before the stored depth, 0 behind it. Shadow samplers need this mode.
  glTexParameteri(target_, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(target_, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  // The framebuffer bound by the caller is put back at the end, so making a map does not redirect
  // later drawing.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  framebuffers_.resize(static_cast<std::size_t>(faces));
  glGenFramebuffers(faces, framebuffers_.data());
  for (int face = 0; face < faces; ++face) {
    const GLenum image = cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face) : GL_TEXTURE_2D;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[static_cast<std::size_t>(face)]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, image, texture_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment. OpenGL 3.3 would call the framebuffer incomplete if a draw or
    // read buffer still named one.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // One incomplete face clears the flag for the whole map.
    complete_ = complete_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

GlShadowMap::~GlShadowMap() {
  glDeleteFramebuffers(static_cast<GLsizei>(framebuffers_.size()), framebuffers_.data());
  glDeleteTextures(1, &texture_);
}

void GlShadowMap::bindTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(target_, texture_);
  glActiveTexture(GL_TEXTURE0);
}

GlMesh::GlMesh(const MeshData& data) : count_(static_cast<GLsizei>(data.indices.size())) {
  using Vertex = MeshData::Vertex;
  if (!data.vertices.empty()) {
    Vec3 lo(data.vertices.front().position), hi(lo);
    for (const Vertex& v : data.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    // The ball is the one round the bounding box, which holds every vertex but need not be the
    // tightest. Corners at -0.5 and 0.5 give centre 0 and radius about 0.87. A mesh without
    // vertices keeps radius 0.
    centre_ = 0.5f * (lo + hi);
    radius_ = 0.5f * glm::length(hi - lo);
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound first and stay bound until the
  // attributes are set.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(unsigned)),
               data.indices.data(), GL_STATIC_DRAW);
  // GL takes the offsets into the buffer as pointers.
  // NOLINTBEGIN(performance-no-int-to-ptr)
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  // NOLINTEND(performance-no-int-to-ptr)
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  glDeleteBuffers(1, &ebo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMesh::draw() const {
  if (count_ == 0) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine::desktop
