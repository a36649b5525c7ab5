// The season pass panel on a long ladder: building it (the tier data, the panel and the first
// rows) and scrolling it from the first tier to the last, a frame at a time with the UI draw
// list built as the window would. The rows are recycled, so the objects and rows made stay
// the same whatever the ladder's length.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/publisher/RemoteConfig.h"
#include "core/widgets/GameSprites.h"
#include "core/widgets/ItemSprites.h"
#include "levelend/CardSprites.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"
#include "seasonpass/BattlePassDemoRewards.h"
#include "seasonpass/BattlePassPanel.h"
#include "seasonpass/BattlePassPanelBuilder.h"
#include "seasonpass/BattlePassPanelController.h"
#include "seasonpass/BattlePassValues.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kScrollPerFrame = 120;  // canvas units: a brisk fling

// Remote lists of `tiers` entries, going round the shipped rewards.
void SetLadder(int tiers) {
  const auto free = BattlePassValues::SplitFunnel(BattlePassValues::kDefaultFreeFunnelRewards);
  const auto premium =
      BattlePassValues::SplitFunnel(BattlePassValues::kDefaultPremiumFunnelRewards);
  std::string freeList, premiumList;
  for (int i = 0; i < tiers; ++i) {
    const size_t at = static_cast<size_t>(i) % free.size();
    freeList += (i ? "," : "") + free[at];
    premiumList += (i ? "," : "") + premium[at];
  }
  RemoteConfig& remote = RemoteConfig::GetInstance();
  remote.Clear();
  remote.Set(BattlePassValues::kFreeFunnelKey, freeList);
  remote.Set(BattlePassValues::kPremiumFunnelKey, premiumList);
  // Nothing stored, nothing written: the store lives in memory here.
  engine::PlayerPrefs::ResetForTests("/nonexistent/prefs.json");
}

std::shared_ptr<BattlePassRewardList> Rewards() {
  return BuildBattlePassDemoRewards(
      {&GameSprites::Coin, &GameSprites::Crystal, &GameSprites::CandleSilhouette,
       [] { return GameSprites::ItemPicture("shop_glitter_gold"); },
       [] { return GameSprites::ItemPicture("shop_glitter_silver_stars"); },
       [] { return GameSprites::ItemPicture("shop_glitter_rainbow"); }});
}

// A world with the panel shown and its list filled.
struct ShownPanel {
  explicit ShownPanel(const std::shared_ptr<BattlePassRewardList>& rewards) {
    world.input().screenSize = {1080, 1920};
    controller = &BuildBattlePassPanel(rewards);
    controller->Initialize();
    controller->ShowPanel();
    world.Step(kDt);  // the list fills 0.01 s after the panel shows
  }
  BattlePassPanel& Panel() const { return *controller->_battlePassPanel; }
  engine::World world;
  BattlePassPanelController* controller = nullptr;
};

void BM_BuildPassPanel(benchmark::State& state) {
  SetLadder(static_cast<int>(state.range(0)));
  const auto rewards = Rewards();  // the pictures are drawn once per process
  size_t rows = 0;
  for (auto _ : state) {
    ShownPanel shown(rewards);
    rows = shown.Panel()._cells.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows_made"] = static_cast<double>(rows);
  RemoteConfig::GetInstance().Clear();
}
BENCHMARK(BM_BuildPassPanel)->Arg(22)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ScrollPassPanelTopToBottom(benchmark::State& state) {
  SetLadder(static_cast<int>(state.range(0)));
  ShownPanel shown(Rewards());
  engine::ScrollRect& scroll =
      *shown.Panel()._battlePassRowList->gameObject().GetComponent<engine::ScrollRect>();
  for (int i = 0; i < 180; ++i) shown.world.Step(kDt);  // the opening scroll settles
  engine::UISystem& ui = engine::UISystem::Current();
  const size_t objectsBefore = shown.world.ObjectCount();
  double frames = 0;
  for (auto _ : state) {
    scroll.SetOffset({0, 0});
    while (scroll.Offset().y < scroll.MaxOffset().y) {
      scroll.SetOffset({0, scroll.Offset().y + kScrollPerFrame});
      shown.world.Step(kDt);
      benchmark::DoNotOptimize(ui.BuildDrawList({1080, 1920}).quads.data());
      ++frames;
    }
  }
  state.counters["frame_time"] =
      benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["frames_per_pass"] = frames / static_cast<double>(state.iterations());
  state.counters["rows_made"] = static_cast<double>(shown.Panel()._cells.size());
  state.counters["objects_added"] =
      static_cast<double>(shown.world.ObjectCount()) - static_cast<double>(objectsBefore);
  RemoteConfig::GetInstance().Clear();
}
BENCHMARK(BM_ScrollPassPanelTopToBottom)->Arg(22)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
