#include "levelend/StoreStreet.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "candles/PriceManager.h"
#include "core/ControlNames.h"
#include "core/widgets/ScreenKit.h"
#include "levelend/BrandFonts.h"
#include "levelend/BrandNamingRenderer.h"
#include "levelend/BusinessController.h"
#include "levelend/StoreSaleBounce.h"
#include "persistence/ObjectButton.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The business camera looks down the street from above its front (ui/GameCameras.cpp): the
// cheaper stores stand close on either side, the dearer ones further back and wider apart,
// so the front row hides neither them nor the money tower standing between them; the score
// wall closes the street behind them all (flow/GameScenes.cpp).
struct Plot {
  Vec3 position;
  float yaw;    // degrees; fronts turn a little towards the camera in the middle
  float scale;  // the back row is drawn larger, so its buttons are as easy to tap
};
constexpr int kStoreCount = 4;
const Plot kPlots[kStoreCount] = {
    {{-3.0f, 0, 1.5f}, -12, 1.0f},
    {{3.0f, 0, 1.5f}, 12, 1.0f},
    {{-4.2f, 0, 7.0f}, -10, 1.25f},
    {{4.2f, 0, 7.0f}, 10, 1.25f},
};
// The building is modelled at its shown size and divided by the scale it is shown at
// (BusinessController grows a bought store to 3.5).
constexpr float kStoreScale = 3.5f;

const Color kWalls[kStoreCount] = {{0.96f, 0.6f, 0.68f, 1},
                                   {0.47f, 0.8f, 0.68f, 1},
                                   {0.66f, 0.57f, 0.92f, 1},
                                   {0.98f, 0.79f, 0.42f, 1}};
const Color kRoofs[kStoreCount] = {{0.78f, 0.3f, 0.42f, 1},
                                   {0.2f, 0.55f, 0.47f, 1},
                                   {0.42f, 0.3f, 0.7f, 1},
                                   {0.85f, 0.5f, 0.18f, 1}};
// The signs' ink and white are the screens' own; the coins and the name board a warmer gold.
const Color kStreetGold{1.0f, 0.8f, 0.25f, 1};
const Color kBuyGreen{0.3f, 0.78f, 0.36f, 1};
const Color kVideoPurple{0.55f, 0.35f, 0.9f, 1};

GameObject& Part(const std::string& name, GameObject& parent, const Vec3& at = Vec3(0)) {
  return engine::SceneKit::Piece(name.c_str(), parent, at);
}

void Draw(GameObject& object, std::shared_ptr<engine::Mesh> mesh, const Color& color) {
  static std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Material>> materials;
  auto& material = materials[{color.r, color.g, color.b}];
  if (!material) {
    material = std::make_shared<engine::Material>("Lit", "Store");
    material->SetMainColor(color);
  }
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>().SetSharedMaterials({material});
}

// A prism standing in the XY plane (its outline faces the camera), `depth` deep along Z.
std::shared_ptr<engine::Mesh> UprightPrism(const std::vector<Vec2>& outline, float depth,
                                           const char* name) {
  engine::MeshBuilder::PrismDef def;
  def.outline = outline;
  def.height = depth;
  def.smoothAngle = 0;
  def.name = name;
  return engine::MeshBuilder::Prism(def);
}

GameObject& Upright(GameObject& object) {
  object.transform().SetLocalEulerAngles({-90, 0, 0});  // the outline's Z becomes up
  return object;
}

engine::Text3D& Label(GameObject& parent, const char* name, const std::string& text, float size,
                      const Color& color, const Vec3& at) {
  engine::Text3D& label = Part(name, parent, at).AddComponent<engine::Text3D>(text);
  label.fontSize = size;
  label.color = color;
  return label;
}

// ---- a store ------------------------------------------------------------------------------

struct Store {
  GameObject* root = nullptr;
  engine::Text3D* brandName = nullptr;
  std::vector<engine::Transform*> points;
};

Store BuildStore(GameObject& plot, int index) {
  auto unit = [](float world) { return world / kStoreScale; };
  auto at = [&](float x, float y, float z) { return Vec3(unit(x), unit(y), unit(z)); };
  auto size = at;

  Store store;
  GameObject& root = Part("Store" + std::to_string(index), plot);
  root.transform().SetLocalScale(Vec3(0.01f));  // grows in when bought
  store.root = &root;

  // The building, on a pivot at its foot so the sales bounce squashes it onto the ground.
  GameObject& building = Part("Building", root);
  building.AddComponent<StoreSaleBounce>();
  constexpr float kWidth = 2.6f, kHeight = 2.4f, kDepth = 2.2f;
  engine::SceneKit::AddBox(Part("Walls", building, at(0, kHeight / 2, 0)),
                           size(kWidth, kHeight, kDepth), kWalls[index]);
  static const auto roof =
      UprightPrism({{unit(-1.5f), unit(-0.45f)}, {unit(1.5f), unit(-0.45f)}, {0, unit(0.45f)}},
                   unit(2.5f), "StoreRoof");
  Draw(Upright(Part("Roof", building, at(0, kHeight + 0.45f, 0))), roof, kRoofs[index]);
  const float front = -kDepth / 2;
  engine::SceneKit::AddBox(Part("Door", building, at(0, 0.6f, front - 0.02f)),
                           size(0.7f, 1.2f, 0.06f), Color{0.4f, 0.25f, 0.18f, 1});
  for (float side : {-1.0f, 1.0f}) {
    engine::SceneKit::AddBox(Part("Window", building, at(side * 0.85f, 0.85f, front - 0.02f)),
                             size(0.6f, 0.6f, 0.06f), Color{0.72f, 0.88f, 0.98f, 1});
  }
  GameObject& awning = Part("Awning", building, at(0, 1.45f, front - 0.25f));
  awning.transform().SetLocalEulerAngles({-25, 0, 0});
  engine::SceneKit::AddBox(awning, size(kWidth + 0.1f, 0.08f, 0.6f), kRoofs[index]);
  engine::SceneKit::AddBox(Part("SignBoard", building, at(0, 1.95f, front - 0.03f)),
                           size(2.4f, 0.6f, 0.06f), Color{1.0f, 0.97f, 0.9f, 1});
  store.brandName =
      &Label(building, "BrandName", "", 1.3f, ScreenKit::kInk, at(0, 1.95f, front - 0.08f));

  // Where the chain's candles land: in a row along the shop window.
  for (int k = 0; k < BusinessController::kPointsPerStore; ++k) {
    const float x = -0.84f + 0.56f * float(k);
    store.points.push_back(
        &Part("CandlePoint" + std::to_string(k), root, at(x, 0.25f, front - 0.45f)).transform());
  }

  // Coins fly off the roof when the store sells.
  engine::ParticleEffect& coins =
      Part("SaleCoins", root, at(0, kHeight + 0.9f, 0)).AddComponent<engine::ParticleEffect>();
  coins.settings.duration = 0.4f;
  coins.settings.burstCount = 24;
  coins.settings.startLifetime = {0.8f, 1.2f};
  coins.settings.startSpeed = {3, 5};
  coins.settings.startSize = {0.18f, 0.3f};
  coins.settings.startColor = kStreetGold;
  coins.settings.gravityModifier = 0.8f;
  coins.settings.spreadAngle = 40;
  coins.settings.emitRadius = 0.3f;
  coins.settings.maxParticles = 24;
  coins.settings.randomSeed = 17 + uint64_t(index);  // leaves the game's random numbers alone

  root.SetActive(false);
  return store;
}

// ---- its buttons ---------------------------------------------------------------------------

const Vec3 kButtonFace{2.2f, 1.0f, 0.3f};

GameObject& StoreButton(const std::string& name, GameObject& plot, const Color& color) {
  GameObject& button = Part(name, plot, Vec3(0, 1.0f, 0));
  engine::SceneKit::AddBox(Part("Face", button), kButtonFace, color);
  engine::SceneKit::AddBoxCollider(button, kButtonFace, true);
  return button;
}

}  // namespace

StoreStreet BuildStoreStreet(engine::GameObject& street, GameSettings* settings,
                             engine::InterfaceRef<LevelEndSession> session, PriceManager& price) {
  StoreStreet built;
  BusinessController& business = street.AddComponent<BusinessController>();
  built.business = &business;
  business.gameSettings = settings;
  business.session = session;
  business.priceManager = price;
  business.brandNameSize = 1.3f;

  const float labelZ = -kButtonFace.z / 2 - 0.02f;
  for (int s = 0; s < kStoreCount; ++s) {
    const Plot& p = kPlots[s];
    GameObject& plot = Part("Plot" + std::to_string(s), street, p.position);
    plot.transform().SetLocalEulerAngles({0, p.yaw, 0});
    plot.transform().SetLocalScale(Vec3(p.scale));
    engine::SceneKit::AddBox(Part("Lot", plot, Vec3(0, 0.02f, 0)), Vec3(3.4f, 0.04f, 3.0f),
                             Color{0.86f, 0.8f, 0.74f, 1});

    Store store = BuildStore(plot, s);
    business.stores.emplace_back(*store.root);
    business.brandNameTexts.emplace_back(*store.brandName);
    for (engine::Transform* point : store.points) business.candleTweenPoints.emplace_back(*point);

    GameObject& video =
        StoreButton(ControlNames::kStoreVideoButton + std::to_string(s), plot, kVideoPurple);
    static const auto play =
        UprightPrism({{-0.16f, -0.2f}, {0.22f, 0}, {-0.16f, 0.2f}}, 0.06f, "PlayIcon");
    Draw(Upright(Part("PlayIcon", video, Vec3(-0.55f, 0, labelZ))), play, ScreenKit::kWhite);
    business.rewardedAmountTexts.emplace_back(
        Label(video, "Counter", "0/0", 5, ScreenKit::kWhite, Vec3(0.25f, 0, labelZ)));
    video.AddComponent<ObjectButton>().AddListener(business, &BusinessController::WatchAdForStore,
                                                   s);

    GameObject& buy =
        StoreButton(ControlNames::kStoreBuyButton + std::to_string(s), plot, kBuyGreen);
    Label(buy, "Caption", "<b>BUY</b>", 5.5f, ScreenKit::kWhite, Vec3(0, 0, labelZ));
    buy.AddComponent<ObjectButton>().AddListener(business,
                                                 &BusinessController::BuyStoreButtonClicked, s);
    business.buttons.emplace_back(video);
    business.buttons.emplace_back(buy);

    // The price over the buttons, behind a coin.
    engine::Text3D& priceText = Label(plot, "Price", "", 6, ScreenKit::kInk, Vec3(-0.45f, 2.1f, 0));
    priceText.alignment = engine::TextAlignment::Left;
    GameObject& coin = Part("Coin", priceText.gameObject(), Vec3(-0.4f, 0, 0));
    coin.transform().SetLocalEulerAngles({90, 0, 0});
    engine::SceneKit::AddCylinder(coin, 0.28f, 0.08f, kStreetGold);
    business.priceTexts.emplace_back(priceText);
    // The street shows what is for sale once it knows the money and the bought stores, and
    // takes presses only while it is on screen (the session enables its buttons then).
    for (GameObject* hidden : {&video, &buy, &priceText.gameObject()}) hidden->SetActive(false);
    for (GameObject* button : {&video, &buy})
      button->GetComponent<ObjectButton>()->interactable = false;

    engine::Text3D& sales =
        Label(plot, "Sales", "", 8, Color{0.2f, 0.7f, 0.25f, 1}, Vec3(0, 3.8f, 0));
    sales.gameObject().SetActive(false);
    business.sellPriceTexts.emplace_back(sales);
  }

  // The brand sign across the front of the street, leaning back towards the camera.
  GameObject& sign = Part("BrandSign", street, Vec3(0, 0, -1.5f));
  for (float side : {-1.0f, 1.0f}) {
    engine::SceneKit::AddBox(Part("Post", sign, Vec3(side * 2.0f, 0.45f, 0.05f)),
                             Vec3(0.14f, 0.9f, 0.14f), Color{0.35f, 0.25f, 0.2f, 1});
  }
  GameObject& board = Part("Board", sign, Vec3(0, 1.0f, 0));
  board.transform().SetLocalEulerAngles({20, 0, 0});
  engine::SceneKit::AddBox(board, Vec3(4.4f, 1.0f, 0.15f), Color{0.3f, 0.2f, 0.36f, 1});
  engine::Text3D& name = Label(board, "Name", "", 8, kStreetGold, Vec3(0, 0, -0.1f));
  BrandNamingRenderer& renderer = sign.AddComponent<BrandNamingRenderer>();
  renderer.signText = name;
  renderer.fonts = BrandFonts::Families();
  renderer.nameSize = 6.5f;
  built.brandSign = &renderer;
  return built;
}
