#pragma once
// The demo's reward list: a picture and a description for every entry of the current
// funnel lists whose reward it knows (coins, crystals, glitters and candles), drawn with the
// host's own pictures. Pictures are asked for only when the ladder has such a reward, as
// some take a while to draw.
#include <functional>
#include <memory>

#include "seasonpass/BattlePassRewardList.h"

struct BattlePassDemoPictures {
  using Picture = std::function<std::shared_ptr<engine::Sprite>()>;
  Picture coin;
  Picture crystal;
  Picture candle;  // white, tinted per candle reward
  Picture goldGlitter;
  Picture starGlitter;
  Picture rainbowGlitter;
};

std::shared_ptr<BattlePassRewardList> BuildBattlePassDemoRewards(
    const BattlePassDemoPictures& pictures);
