// The GPU side in a real GL context on a virtual display: copies of meshes, textures and
// render textures follow their objects' versions and lives, and every shader builds and
// draws both as desktop GL 3.3 and as OpenGL ES 3.0 (what WebGL2 runs).
#include <gtest/gtest.h>

#include "backends/window/gl/Gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <new>

#include "VirtualDisplay.h"
#include "backends/window/gl/GlDriver.h"
#include "backends/window/gl/GpuCache.h"
#include "backends/window/gl/Renderer.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Text3D.h"

namespace {

using engine::Vec3;

class GlContextTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One drawing thread: the software rasteriser's workers, still winding down at exit,
    // can crash the leak checker's stop of the process under load.
    setenv("LP_NUM_THREADS", "0", 1);
    display = new testsupport::VirtualDisplay();
    glfwReady = display->Ready() && glfwInit();
  }
  static void TearDownTestSuite() {
    if (glfwReady) glfwTerminate();
    glfwReady = false;
    delete display;
    display = nullptr;
  }

  // A hidden window with a desktop GL 3.3 core or an OpenGL ES 3.0 context, made current.
  bool Open(bool es) {
    if (!glfwReady) return false;
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    if (es) {
      glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
      glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
      glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    } else {
      glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
      glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
      glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
      glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    window = glfwCreateWindow(160, 240, "test", nullptr, nullptr);
    if (!window) return false;
    glfwMakeContextCurrent(window);
    window::KeepGlDriverLoaded();
    return true;
  }
  void SetUp() override {
    if (!glfwReady) GTEST_SKIP() << "no Xvfb or no GLFW display for a GL context";
  }
  void TearDown() override {
    if (window) glfwDestroyWindow(window);
    window = nullptr;
  }

  static inline testsupport::VirtualDisplay* display = nullptr;
  static inline bool glfwReady = false;
  GLFWwindow* window = nullptr;
  engine::LogCapture quiet;
};

using GpuCacheTest = GlContextTest;

TEST_F(GpuCacheTest, MeshCopiesFollowTheirMeshVersionAndLife) {
  ASSERT_TRUE(Open(false));
  GLuint instances = 0;
  glGenBuffers(1, &instances);
  {
    window::GpuCache cache(instances);
    auto mesh = engine::MeshBuilder::Box(Vec3(1));
    const window::GpuMesh* gpu = cache.Mesh(mesh);
    ASSERT_NE(gpu, nullptr);
    EXPECT_TRUE(glIsVertexArray(gpu->vao));
    EXPECT_EQ(cache.Stats().uploads, 1u);
    cache.Mesh(mesh);
    EXPECT_EQ(cache.Stats().uploads, 1u) << "an unchanged mesh was sent again";

    std::vector<uint32_t> all = mesh->Indices();
    ASSERT_TRUE(mesh->SetTriangles({std::vector<uint32_t>(all.begin(), all.begin() + 6),
                                    std::vector<uint32_t>(all.begin() + 6, all.end())}));
    gpu = cache.Mesh(mesh);
    EXPECT_EQ(cache.Stats().uploads, 2u);
    EXPECT_EQ(gpu->subMeshes.size(), 2u);
    EXPECT_EQ(cache.Mesh(std::make_shared<engine::Mesh>()), nullptr);  // nothing to draw

    const GLuint vao = gpu->vao;
    mesh.reset();
    cache.Collect();
    EXPECT_EQ(cache.Stats().meshes, 0u);
    EXPECT_FALSE(glIsVertexArray(vao)) << "a freed mesh kept its GPU copy";

    // A new mesh at a freed mesh's address, at the same version, is still a new mesh.
    alignas(engine::Mesh) unsigned char storage[sizeof(engine::Mesh)];
    auto inPlace = [&storage](float size) {
      auto* m = new (storage) engine::Mesh();
      auto box = engine::MeshBuilder::Box(Vec3(size));
      m->SetVertices(box->Vertices());
      m->SetTriangles(box->Indices());
      return std::shared_ptr<engine::Mesh>(m, [](engine::Mesh* p) { p->~Mesh(); });
    };
    auto first = inPlace(1);
    const float firstSize = cache.Mesh(first)->bounds.extents.x;
    first.reset();
    auto second = inPlace(4);
    EXPECT_NE(cache.Mesh(second)->bounds.extents.x, firstSize);
    second.reset();
  }
  glDeleteBuffers(1, &instances);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GpuCacheTest, TexturesAndRenderTargetsFollowTheirVersions) {
  ASSERT_TRUE(Open(false));
  window::GpuCache cache(0);
  EXPECT_EQ(cache.Texture(nullptr), cache.White());
  auto texture = std::make_shared<engine::Texture>("Swatch", 4, 4, engine::Color{1, 0, 0, 1});
  const GLuint name = cache.Texture(texture);
  texture->SetPixel(0, 0, {0, 0, 1, 1});
  EXPECT_EQ(cache.Texture(texture), name);
  EXPECT_EQ(cache.Stats().uploads, 2u);
  std::vector<uint8_t> pixels(4 * 4 * 4);
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[2], 255) << "the changed pixel did not reach the GPU";
  EXPECT_EQ(pixels[4], 255);

  auto preview = std::make_shared<engine::RenderTexture>("Preview", 64, 32);
  EXPECT_EQ(cache.TargetColor(preview.get()), 0u);
  const window::GpuRenderTarget& target = cache.Target(preview);
  EXPECT_EQ(target.width, 64);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  preview->Resize(128, 96);
  EXPECT_EQ(cache.Target(preview).height, 96);
  EXPECT_NE(cache.TargetColor(preview.get()), 0u);
  // Left undrawn (a closed shop's preview), it gives its storage back, and gets it again
  // when a camera draws into it.
  for (uint64_t k = 0; k <= window::GpuCache::kIdleTargetFrames; ++k) cache.Collect();
  EXPECT_EQ(cache.TargetColor(preview.get()), 0u);
  EXPECT_EQ(cache.Target(preview).height, 96);
  EXPECT_NE(cache.TargetColor(preview.get()), 0u);
  texture.reset();
  preview.reset();
  cache.Collect();
  EXPECT_EQ(cache.Stats().textures, 0u);
  EXPECT_EQ(cache.Stats().targets, 0u);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Builds every program and draws a small scene (a lit box in the shadow, a label, the sky)
// through the whole frame; the middle of the picture shows the box.
void DrawSceneAndCheck(window::GlslDialect dialect) {
  std::string error;
  auto renderer = window::Renderer::Create(dialect, &error);
  ASSERT_NE(renderer, nullptr) << error;
  engine::World world;
  engine::GameObject& camera = world.CreateGameObject("Camera");
  engine::SceneKit::AddCamera(camera);
  camera.transform().SetPosition({0, 2, -6});
  camera.transform().SetRotation(engine::LookRotation(Vec3(0, 0.5f, 0) - Vec3(0, 2, -6)));
  engine::GameObject& box = world.CreateGameObject("Box");
  box.transform().SetPosition({0, 0.5f, 0});
  engine::SceneKit::AddBox(box, Vec3(2), engine::Color{0.1f, 0.8f, 0.2f, 1});
  world.CreateGameObject("Label").AddComponent<engine::Text3D>("Hi").fontSize = 8;
  world.renderSettings().renderScale = 0.5f;
  engine::UIDrawList ui;
  ui.screenSize = {160, 240};
  ui.quads.push_back({{0, 0}, {20, 20}, {0, 0}, {1, 1}, {1, 0, 0, 1}, nullptr, nullptr, -1});
  renderer->DrawFrame({160, 240}, ui, 0);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_GE(renderer->Stats().drawCalls, 4);  // shadow, box, sky, text, UI
  const std::vector<uint8_t> pixels = renderer->ReadPixels(160, 240);
  const uint8_t* middle = &pixels[(size_t(120) * 160 + 80) * 4];
  EXPECT_GT(middle[1], middle[0] + 40) << "no green box in the middle";
  const uint8_t* corner = &pixels[(size_t(235) * 160 + 5) * 4];  // bottom-left: the UI quad
  EXPECT_GT(corner[0], 200);
  EXPECT_LT(corner[1], 60);

  // A plain opaque screen over everything (the loading screen) hides the scene: only the UI
  // is drawn. A veil the scene shows through keeps it.
  const int sceneDraws = renderer->Stats().drawCalls;
  ui.quads.push_back(
      {{0, 0}, {160, 240}, {0, 0}, {1, 1}, {0.1f, 0.2f, 0.9f, 1}, nullptr, nullptr, -1});
  renderer->DrawFrame({160, 240}, ui, 0);
  EXPECT_LE(renderer->Stats().drawCalls, 2);
  EXPECT_GT(renderer->ReadPixels(160, 240)[(size_t(120) * 160 + 80) * 4 + 2], 200);
  ui.quads.back().color.a = 0.5f;
  renderer->DrawFrame({160, 240}, ui, 0);
  EXPECT_EQ(renderer->Stats().drawCalls, sceneDraws);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

using ShaderDialectTest = GlContextTest;

TEST_F(ShaderDialectTest, EveryProgramBuildsAndDrawsOnDesktopGl) {
  ASSERT_TRUE(Open(false));
  DrawSceneAndCheck(window::GlslDialect::Desktop330);
}

TEST_F(ShaderDialectTest, EveryProgramBuildsAndDrawsOnOpenGlEs3) {
  if (!Open(true)) GTEST_SKIP() << "no OpenGL ES 3.0 context on this display";
  DrawSceneAndCheck(window::GlslDialect::Es300);
}

}  // namespace
