/*
 * Plays one game from a freshly written save to its end and carries the outcome to and from JSON.
 * Play writes the save, boots the game, then steps the world frame by frame with the bot as its
 * input, while a HazardLossWatcher sorts the lost candles by hazard. The loop ends on a loss, on
 * the level end card or on the time limit. ToJson and FromJson must agree on their keys, because
 * the result crosses a process boundary as text.
 */
#include "backends/headless/BalanceRun.h"

#include <fstream>

#include "backends/headless/AutoplayBot.h"
#include "candles/CollectableCandle.h"
#include "candles/PriceManager.h"
#include "flow/GameBoot.h"
#include "flow/SessionManager.h"
#include "movement/FrontStackMovementManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystemManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Counted in simulated time: at 60 frames a second the limit is 54000 steps, however long they
// take to compute.
constexpr double kMaxSeconds = 900;

int Coins() {
  SaveSystemManager* saves = SaveSystemManager::Instance();
  const SaveData* data = saves ? saves->GetSaveData() : nullptr;
  return data ? data->coin : 0;
}

}  // namespace

nlohmann::ordered_json BalanceRunResult::ToJson() const {
  nlohmann::ordered_json out;
  out["level"] = level;
  out["seed"] = seed;
  out["result"] = result;
  out["candlesAtFinish"] = candles;
  out["price"] = price;
  out["moneyEarned"] = moneyEarned;
  out["layers"] = layers;
  out["seconds"] = seconds;
  nlohmann::ordered_json losses = nlohmann::ordered_json::object();
  for (size_t k = 0; k < lost.size(); ++k)
    losses[std::string(HazardLossWatcher::kKinds[k])] = lost[k];
  out["candlesLost"] = losses;
  if (!error.empty()) out["error"] = error;
  return out;
}

BalanceRunResult BalanceRunResult::FromJson(const nlohmann::json& json) {
  BalanceRunResult r;
  r.level = json.value("level", 0);
  r.seed = json.value("seed", 0ull);
  r.result = json.value("result", "error");
  r.candles = json.value("candlesAtFinish", 0);
  r.price = json.value("price", 0.0f);
  r.moneyEarned = json.value("moneyEarned", 0);
  r.layers = json.value("layers", 0);
  r.seconds = json.value("seconds", 0.0);
  // The key is checked first because operator[] on a const json must not be asked for a missing
  // one; without it the losses stay 0.
  if (json.contains("candlesLost") && json["candlesLost"].is_object()) {
    for (size_t k = 0; k < r.lost.size(); ++k) {
      r.lost[k] = json["candlesLost"].value(std::string(HazardLossWatcher::kKinds[k]), 0);
    }
  }
  r.error = json.value("error", "");
  return r;
}

BalanceRunResult BalanceRun::Play(const std::filesystem::path& assetDir,
                                  const std::filesystem::path& dataDir, int level,
                                  unsigned long long seed) {
  BalanceRunResult out;
  out.level = level;
  out.seed = seed;
  std::error_code ec;
  std::filesystem::create_directories(dataDir / "Saves", ec);
  // The stream is a temporary, closed at the end of this statement, so the save is complete on
  // disk before game.Load runs.
  std::ofstream(dataDir / "Saves" / "app_data.dat")
      << "{\"levelNumber\":" << level << ",\"lastPlayedUniqueLevel\":" << level << "}";

  BootOptions boot;
  boot.assetDir = assetDir;
  boot.dataDir = dataDir;
  boot.seed = seed;
  GameBoot game;
  if (!game.Load(boot, &out.error)) {
    out.result = "error";
    return out;
  }
  engine::World world;
  AutoplayBot bot;
  world.SetInputSource(&bot);
  game.Start();
  HazardLossWatcher watcher;

  // Negative means not yet taken: the coins are read on the first frame with a session, the start
  // time once it stops waiting for the start input.
  int coinsAtStart = -1;
  double startedAt = -1;
  bool finishSeen = false;
  for (;;) {
    // The frame of a headless run: one step, then the preferences that changed.
    world.Step(kFrame);
    engine::PlayerPrefs::FlushIfDirty();
    const double now = world.clock().unscaledTime;
    watcher.AfterFrame(now);
    SessionManager* session = SessionManager::Instance();
    if (coinsAtStart < 0 && session) coinsAtStart = Coins();
    if (startedAt < 0 && session && !session->IsWaitingForStartInput()) startedAt = now;
    // Taken once, on the first frame that reports the finish, so later changes to the chain don't
    // alter the figures. A start at 1.5 s and a finish at 41.5 s give 40 seconds.
    if (watcher.Finished() && !finishSeen) {
      finishSeen = true;
      out.seconds = now - std::max(0.0, startedAt);
      if (FrontStackMovementManager* stack = FrontStackMovementManager::Instance()) {
        out.candles = stack->GetStackableCount();
        for (const auto& body : stack->stackable) {
          const CollectableCandle* candle =
              body ? body->gameObject().GetComponent<CollectableCandle>() : nullptr;
          out.layers += candle ? candle->LayerCount() : 0;
        }
      }
      if (PriceManager* price = PriceManager::Instance()) out.price = price->GetRawPrice();
    }
    if (watcher.Lost() && !watcher.Finished()) {
      out.result = "lost";
      out.seconds = now - std::max(0.0, startedAt);
      break;
    }
    // The finish alone does not end the run: the money is compared when the card shows, so coins
    // paid out in between are included.
    if (session && session->LevelEndCardShown()) {
      out.result = "completed";
      out.moneyEarned = Coins() - std::max(0, coinsAtStart);
      break;
    }
    if (now >= kMaxSeconds) {
      out.result = "timeout";
      break;
    }
  }
  out.lost = watcher.Losses();
  engine::PlayerPrefs::Save();
  // The bot is destroyed before the world, being declared after it, so the world must let go of
  // its pointer first.
  world.SetInputSource(nullptr);
  return out;
}
