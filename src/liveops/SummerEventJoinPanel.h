#pragma once
// The summer event's join panel. Once the event is unlocked it shows the mode switch that
// moves the whole game between the normal candles and the summer mode: the platform's
// texture, the water, the hidden level objects, each mode's own candle and level counter.
// Before that, a level after the summer gate runs in the summer mode as a trial.
#include <array>
#include <memory>
#include <string>

#include "core/Items.h"
#include "liveops/CustomEventJoinPanel.h"

namespace engine {
struct Sprite;
}

class SummerEventJoinPanel final : public CustomEventJoinPanel {
  ENGINE_COMPONENT(SummerEventJoinPanel)

 public:
  engine::Ref<engine::GameObject> _switchButtonObject;
  engine::Ref<engine::Image> _scrollBarImage;
  std::array<std::shared_ptr<engine::Sprite>, 2> _scrollBarSprites;
  engine::Ref<engine::Text> _modeText;
  engine::Ref<engine::RectTransform> _scrollBarHandle;
  std::array<float, 2> _scrollHandlePosArray{-60, 60};
  std::array<std::string, 2> _modeStrings{"CLASSIC", "SUMMER"};
  Items::CandleTypes _eventCandleType = Items::CandleTypes::SUMMER_MODE;
  Items::CandleTypes _defaulttCandleType = Items::CandleTypes::CORE_LOOP;
  EventPieceTemplate _waterObject;

  void OnEnable() override;
  void OnDisable() override;

  void UnlockEventFunction(int _isEventUnlockedBefore) override;
  void SwitchButtonFunction() { SwitchMode(0, true); }
  void CheckEventCustomConditions();
  void ShopAutoModeChange() { UnlockEventFunction(0); }

  bool IsEventActive() const { return _isEventActive != 0; }
  engine::GameObject* Water() const { return _waterObjectInGame.Get(); }

 private:
  /// `checker` 0 toggles the mode, 1 applies the current one again.
  void SwitchMode(int checker, bool fromButton);
  void SwitchUI(int i);
  void ShowBoundObjects(bool shown);

  int _isRwGateTriggered = 0;
  engine::Ref<engine::GameObject> _waterObjectInGame;
  engine::Tween _handleTween;
  GameEvent<>* _shopEvent = nullptr;  // a static event, kept to leave it again
  bool _listening = false;
};
