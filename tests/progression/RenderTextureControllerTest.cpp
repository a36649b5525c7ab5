// The 3-D item preview: which model it shows for an item mesh name, that it turns while
// shown, and that a UI picture lists the camera's texture for drawing.
#include <gtest/gtest.h>

#include "candles/CandleAssets.h"
#include "levelend/PreviewImage.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "progression/RenderTextureController.h"

namespace {

// The world is declared before the preview because members are initialised in declaration order,
// and Build must find a world already standing.
class RenderTextureControllerTest : public testing::Test {
 protected:
  engine::World world;
  RenderTextureController& preview = RenderTextureController::Build("Preview", {0, -5000, 0}, 256);
};

TEST_F(RenderTextureControllerTest, ItemNamesGiveCandleShapesOrWickModels) {
  struct Case {
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    size_t materials;
    bool logged;
  };
  // Meshes compare as shared pointers, so a row passes only if the controller shows the very
  // object CandleAssets hands out for that name, not an equal copy. One preview runs through the
  // rows in order, so "candle_unknown" must also clear the model left by "wick_braided".
  const Case cases[] = {
      {"candle_star", CandleAssets::CandleMesh("candle_star"), 2, false},  // wax and wick
      {"wick_braided", CandleAssets::WickMesh("wick_braided"), 1, false},
      {"candle_unknown", nullptr, 1, true},
      {"", nullptr, 1, false},  // wick 0: no model
  };
  for (const Case& c : cases) {
    // A fresh capture for each row keeps one row's warning from counting for the next.
    engine::LogCapture log;
    preview.SetMesh(c.name);
    EXPECT_EQ(preview.meshFilter->SharedMesh(), c.mesh) << c.name;
    EXPECT_EQ(preview._meshRenderer->MaterialCount(), c.materials) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.logged) << c.name;
  }
}

TEST_F(RenderTextureControllerTest, TheCameraDrawsIntoThePictureOnlyWhileShownAndTheModelTurns) {
  EXPECT_FALSE(preview.gameObject().ActiveSelf());
  EXPECT_EQ(preview._renderTextureCamera->targetTexture, preview.Texture());
  EXPECT_EQ(preview.Texture()->Width(), 256);

  engine::GameObject& canvas = world.CreateGameObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& picture = world.CreateGameObject("Picture", &canvas.transform());
  picture.AddComponent<engine::RectTransform>().Anchor({0.5f, 0.5f}, {400, 400});
  picture.AddComponent<PreviewImage>().texture = preview.Texture();
  // The picture is the only drawn component added to this canvas, so its quad is looked for at the
  // end of the list.
  const auto& quads = engine::UISystem::Current().BuildDrawList({1080, 1920}).quads;
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads.back().renderTexture, preview.Texture());
  EXPECT_EQ(quads.back().max - quads.back().min, engine::Vec2(400));

  // A full turn takes 4 seconds, and 60 steps of 1/60 s make one second: 360 / 4 = 90 degrees. The
  // half degree of tolerance absorbs the rounding of the summed steps.
  preview.rotateDuration = 4;
  preview.gameObject().SetActive(true);
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
  EXPECT_NEAR(preview.stand->LocalEulerAngles().y, 90, 0.5f) << "a quarter turn a second";
  preview.SetModelScale({2, 2, 2});
  EXPECT_EQ(preview.meshFilter->transform().LocalScale(), engine::Vec3(2));
}

}  // namespace
