#pragma once
// Small owners of OpenGL objects: a shader program, a texture and a mesh.
// They need a current context when made and when dropped.

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/mesh_data.h"

namespace engine::desktop {

class GlProgram {
 public:
  // The linked program, or nullptr with the compiler's message.
  static std::unique_ptr<GlProgram> build(const char* vertexSource, const char* fragmentSource, std::string& error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  void set(const char* name, int value) const { glUniform1i(uniform(name), value); }
  void set(const char* name, float value) const { glUniform1f(uniform(name), value); }
  void set(const char* name, const Vec2& value) const { glUniform2fv(uniform(name), 1, &value[0]); }
  void set(const char* name, const Vec3& value) const { glUniform3fv(uniform(name), 1, &value[0]); }
  void set(const char* name, const Vec4& value) const { glUniform4fv(uniform(name), 1, &value[0]); }
  void set(const char* name, const Mat4& value) const { glUniformMatrix4fv(uniform(name), 1, GL_FALSE, &value[0][0]); }
  void set(const char* name, const glm::mat3& value) const {
    glUniformMatrix3fv(uniform(name), 1, GL_FALSE, &value[0][0]);
  }

 private:
  explicit GlProgram(GLuint id) : id_(id) {}
  GLuint id_;
};

// An RGBA picture on the graphics card, premultiplied alpha, rows from the top.
class GlTexture {
 public:
  GlTexture(int width, int height, const unsigned char* premultipliedRgba, bool repeat = false);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  void bind(int unit) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint id_ = 0;
  int width_;
  int height_;
};

// A depth picture drawn from a light, read back with depth comparison: a
// square (sampler2DShadow) or a cube of six (samplerCubeShadow), each face with
// a framebuffer that draws into nothing else.
class GlShadowMap {
 public:
  GlShadowMap(int side, bool cube);
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  // Whether the driver can draw into it.
  bool complete() const { return complete_; }
  int side() const { return side_; }
  void bindFramebuffer(int face) const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[face]); }
  void bindTexture(int unit) const;

 private:
  GLenum target_;
  GLuint texture_ = 0;
  std::vector<GLuint> framebuffers_;
  int side_;
  bool complete_ = true;
};

// A mesh on the graphics card, drawn as triangles.
class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void draw() const;
  // The ball round its vertices, in its own frame.
  Vec3 centre() const { return centre_; }
  float radius() const { return radius_; }

 private:
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint ebo_ = 0;
  GLsizei count_ = 0;
  Vec3 centre_{0.0f};
  float radius_ = 0.0f;
};

}  // namespace engine::desktop
