/*
 * Turns GLSL text into a linked program: each stage is compiled under a shared head of version
 * line and defines, then both are linked and the shader objects dropped. A failing step frees what
 * was made before it and reports through the error string. The finished program looks up uniform
 * locations on demand and remembers them. All of it needs a current GL context, the destructor
 * included.
 */
#include "backends/window/gl/GlProgram.h"

#include <vector>

namespace window {
namespace {

// Returns 0 on failure, a name GL gives to no shader; `log` is written only then.
GLuint Compile(GLenum stage, const std::string& source, std::string* log) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // A driver may report a log length of 0; one zeroed byte still reads as an empty string.
  std::vector<char> buffer(size_t(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, buffer.data());
  *log = buffer.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::string GlslPrologue(GlslDialect dialect) {
  if (dialect == GlslDialect::Es300) {
    // ES fragment shaders have no default precision for floats or shadow samplers, so without
    // these lines each declaration would need its own.
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
           "precision mediump sampler2D;\nprecision mediump sampler2DShadow;\n";
  }
  return "#version 330 core\n";
}

std::unique_ptr<GlProgram> GlProgram::Build(std::string name, GlslDialect dialect,
                                            std::string_view defines, std::string_view vertex,
                                            std::string_view fragment, std::string* error) {
  // GLSL wants #version ahead of everything else, so the defines and the stage macro follow it.
  const std::string head = GlslPrologue(dialect) + std::string(defines) + "\n";
  std::string log;
  GLuint vs = Compile(GL_VERTEX_SHADER, head + "#define VERTEX 1\n" + std::string(vertex), &log);
  if (!vs) {
    *error = "shader " + name + ", vertex stage: " + log;
    return nullptr;
  }
  GLuint fs =
      Compile(GL_FRAGMENT_SHADER, head + "#define FRAGMENT 1\n" + std::string(fragment), &log);
  if (!fs) {
    glDeleteShader(vs);
    *error = "shader " + name + ", fragment stage: " + log;
    return nullptr;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> buffer(size_t(std::max(length, 1)));
    glGetProgramInfoLog(program, length, nullptr, buffer.data());
    glDeleteProgram(program);
    *error = "shader " + name + ", link: " + buffer.data();
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(std::move(name), program));
}

GlProgram::~GlProgram() {
  if (_id) glDeleteProgram(_id);
}

// The cache compares addresses, not text: pass string literals. A reused buffer holding another
// name would get the earlier name's location. A -1 is remembered too.
GLint GlProgram::Uniform(const char* name) {
  auto it = _uniforms.find(name);
  if (it != _uniforms.end()) return it->second;
  GLint location = glGetUniformLocation(_id, name);
  _uniforms.emplace(name, location);
  return location;
}

// Leaves this program current, unless the uniform is unused.
void GlProgram::BindSampler(const char* name, int unit) {
  GLint location = Uniform(name);
  if (location < 0) return;
  glUseProgram(_id);
  glUniform1i(location, unit);
}

}  // namespace window
