#pragma once
// A linked GLSL program. Sources are written once in the subset that GLSL 3.30 core and
// GLSL ES 3.00 share; the version line (and default precision for ES) is chosen when the
// program is built, so the same text runs on desktop GL now and on WebGL2 later.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backends/window/gl/Gl.h"

namespace window {

enum class GlslDialect { Desktop330, Es300 };

/// The lines every shader starts with in `dialect`.
std::string GlslPrologue(GlslDialect dialect);

class GlProgram {
 public:
  /// Compiles and links; on a compile or link error fills `error` (with the shader's name and
  /// the driver's log) and returns null. `defines` goes after the version line.
  static std::unique_ptr<GlProgram> Build(std::string name, GlslDialect dialect,
                                          std::string_view defines, std::string_view vertex,
                                          std::string_view fragment, std::string* error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return _id; }
  const std::string& Name() const { return _name; }
  /// Location of a uniform (-1 when the program does not use it), looked up once.
  GLint Uniform(const char* name);
  /// Binds a sampler uniform to a texture unit, once after linking.
  void BindSampler(const char* name, int unit);

 private:
  GlProgram(std::string name, GLuint id) : _name(std::move(name)), _id(id) {}

  std::string _name;
  GLuint _id = 0;
  std::unordered_map<const char*, GLint> _uniforms;  // keyed by the literal's address
};

}  // namespace window
