/*
 * Drives tweens through a small world and checks the values they write, the callbacks they fire
 * and what their handles report. A test usually builds tweens with the DO functions or engine::To,
 * moves time on with Run or world.Step, and compares the result with a number worked out by hand.
 * The numbers rest on a frame of a quarter second, so half a second is two updates. Setters and
 * callbacks write to locals through captured references or pointers, so those locals must stay in
 * scope while frames run.
 */
#include <string>

#include "TweenFixture.h"

namespace {
using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vec3;

// Starts a tween from inside its Update, the way gameplay code does.
class Launcher : public engine::Component {
  ENGINE_COMPONENT(Launcher)

 public:
  explicit Launcher(float* value) : _value(value) {}
  void Update() override {
    // Without the flag each later frame would start another tween writing to the same float.
    if (_launched) return;
    _launched = true;
    // The setter holds a copy of the pointer, not of this, so the float must outlive the tween but
    // the component need not.
    engine::DOFloat(0, 1, 1, [v = _value](float x) { *v = x; }).SetEase(Ease::Linear);
  }

 private:
  float* _value;
  bool _launched = false;
};

TEST_F(TweenTest, MovesOverItsDurationThenCompletesOnce) {
  auto& coin = world.CreateGameObject("coin");
  int updates = 0;
  int completions = 0;
  Tween move = engine::DOMove(coin.transform(), {10, 0, 0}, 1)
                   .SetEase(Ease::Linear)
                   .OnUpdate([&] { ++updates; })
                   .OnComplete([&] { ++completions; });
  Run(0.5f);
  EXPECT_NEAR(coin.transform().Position().x, 5, 1e-4f);
  EXPECT_EQ(updates, 2);
  Run(0.5f);
  EXPECT_NEAR(coin.transform().Position().x, 10, 1e-4f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.IsActive());
  Run(1);
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndWorldAndLocalMovesDiffer) {
  auto& parent = world.CreateGameObject("parent");
  parent.transform().SetPosition({5, 0, 0});
  auto& a = world.CreateGameObject("a", &parent.transform());
  auto& b = world.CreateGameObject("b", &parent.transform());
  // With no SetEase the default curve applies: 1 - (1 - 0.5)^2 = 0.75 at half time, so the world
  // move reads 5 + 0.75 * 5 = 8.75.
  engine::DOMove(a.transform(), {10, 0, 0}, 1);
  engine::DOLocalMove(b.transform(), {10, 0, 0}, 1);
  Run(0.5f);
  // World 5 -> 10 and local 0 -> 10, both three quarters of the way at half time.
  EXPECT_NEAR(a.transform().Position().x, 8.75f, 1e-4f);
  EXPECT_NEAR(b.transform().LocalPosition().x, 7.5f, 1e-4f);
  Run(0.5f);
  // The parent stands at 5, so world 10 is local 5 for a, and local 10 is world 15 for b.
  EXPECT_NEAR(a.transform().LocalPosition().x, 5, 1e-4f);
  EXPECT_NEAR(b.transform().Position().x, 15, 1e-4f);
}

TEST_F(TweenTest, RotationsScaleAndValueTweens) {
  auto& a = world.CreateGameObject("a");
  auto& b = world.CreateGameObject("b");
  auto& c = world.CreateGameObject("c");
  engine::DORotate(a.transform(), {0, 90, 0}, 1).SetEase(Ease::Linear);
  // The shortest way from identity to a full turn is no turn; angle by angle it spins.
  engine::DORotate(b.transform(), {0, 360, 0}, 1, engine::RotateMode::FastBeyond360)
      .SetEase(Ease::Linear);
  engine::DORotateQuaternion(c.transform(), engine::EulerToQuat({90, 0, 0}), 1)
      .SetEase(Ease::Linear);
  engine::DOScale(c.transform(), 3, 1).SetEase(Ease::Linear);
  engine::Color color{1, 0, 0, 1};
  engine::Vec2 fill{0, 0};
  float opacity = 0.8f;
  // The getter supplies the start, so the caller gives only the end: from 0.8 towards 0 is 0.4 at
  // half time.
  engine::To([&] { return opacity; }, [&](float v) { opacity = v; }, 0.0f, 1).SetEase(Ease::Linear);
  engine::To([&] { return color; }, [&](const engine::Color& v) { color = v; },
             engine::Color{0, 0, 1, 0}, 1)
      .SetEase(Ease::Linear);
  engine::To([&] { return fill; }, [&](const engine::Vec2& v) { fill = v; }, {1, 4}, 1)
      .SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(a.transform().EulerAngles().y, 45, 1e-3f);
  EXPECT_NEAR(b.transform().EulerAngles().y, 180, 1e-3f);
  EXPECT_NEAR(c.transform().EulerAngles().x, 45, 1e-3f);
  EXPECT_NEAR(c.transform().LocalScale().y, 2, 1e-4f);
  EXPECT_NEAR(color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(color.b, 0.5f, 1e-5f);
  EXPECT_NEAR(color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(fill.y, 2, 1e-5f);
  EXPECT_NEAR(opacity, 0.4f, 1e-5f);
}

TEST_F(TweenTest, StartsInTheFrameItIsCreatedAndReadsItsStartAfterTheDelay) {
  float launched = -1;
  world.CreateGameObject("launcher").AddComponent<Launcher>(&launched);
  auto& coin = world.CreateGameObject("coin");
  int updates = 0;
  engine::DOMove(coin.transform(), {10, 0, 0}, 1)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnUpdate([&] { ++updates; });
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(launched, 0.25f);  // created in this frame's update, advanced by its time
  EXPECT_EQ(updates, 0);             // still waiting
  EXPECT_FLOAT_EQ(coin.transform().Position().x, 0);
  // Moved while the delay still runs. Half way is then 2 + 0.5 * (10 - 2) = 6; a start read at
  // creation would give 5.
  coin.transform().SetPosition({2, 0, 0});
  Run(0.75f);  // half a second past the delay: halfway from where it was when it started
  // The frames end at 0.5, 0.75 and 1 s. The first uses up the delay exactly and already counts as
  // an update, with no progress yet.
  EXPECT_EQ(updates, 3);
  EXPECT_NEAR(coin.transform().Position().x, 6, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndAtTheFirstUpdate) {
  float value = 0;
  int completions = 0;
  Tween t =
      engine::DOFloat(0, 5, 0, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
  // Elapsed time over duration has no value when the duration is zero, so one frame must write the
  // end, complete once and retire the handle.
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillLeavesTheTargetAndKillCompleteJumpsToTheEnd) {
  auto& a = world.CreateGameObject("a");
  auto& b = world.CreateGameObject("b");
  int completions[2] = {0, 0};
  Tween stay = engine::DOMove(a.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
    ++completions[0];
  });
  Tween jump = engine::DOMove(b.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
    ++completions[1];
  });
  Run(0.5f);
  stay.Kill();
  // Kill(true) writes the end and fires OnComplete within the call: the checks below run before
  // another frame.
  jump.Kill(true);
  EXPECT_FALSE(stay.IsActive());
  EXPECT_FALSE(jump.IsActive());
  EXPECT_NEAR(a.transform().Position().x, 5, 1e-4f);
  EXPECT_NEAR(b.transform().Position().x, 10, 1e-4f);
  EXPECT_EQ(completions[1], 1);
  Run(1);
  EXPECT_NEAR(a.transform().Position().x, 5, 1e-4f);
  EXPECT_EQ(completions[0], 0);
  EXPECT_EQ(completions[1], 1);

  // Completing a tween that has not started yet reads its start and lands on the end.
  auto& c = world.CreateGameObject("c");
  engine::DOScale(c.transform(), 4, 1).SetDelay(3).Complete();
  EXPECT_FLOAT_EQ(c.transform().LocalScale().x, 4);
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
  float values[4] = {0, 0, 0, 0};
  int updates[4] = {0, 0, 0, 0};
  int completions[4] = {0, 0, 0, 0};
  Tween tweens[4];
  // The setters outlive the loop variable, so i is captured by value. OnUpdate is attached after
  // the loop, when all four handles exist and a callback can reach another tween's.
  for (int i = 0; i < 4; ++i) {
    tweens[i] = engine::DOFloat(0, 1, 1, [&values, i](float v) { values[i] = v; })
                    .SetEase(Ease::Linear)
                    .OnComplete([&completions, i] { ++completions[i]; });
  }
  // 0 kills itself at its second update; 1 completes itself there.
  tweens[0].OnUpdate([&] {
    if (++updates[0] == 2) tweens[0].Kill();
  });
  tweens[1].OnUpdate([&] {
    // Kill(true) reports the end value through this same callback, which is so entered again
    // inside itself. The count is then 3, the test for 2 fails and the nesting stops there.
    if (++updates[1] == 2) tweens[1].Kill(true);
  });
  // 2 kills 3, which comes later in the frame and so never moves again.
  tweens[2].OnUpdate([&] {
    if (++updates[2] == 2) tweens[3].Kill();
  });
  tweens[3].OnUpdate([&] { ++updates[3]; });
  Run(1);
  EXPECT_EQ(updates[0], 2);
  // The value is written before OnUpdate runs, so a kill at the second update leaves 0.5, not
  // 0.25.
  EXPECT_FLOAT_EQ(values[0], 0.5f);
  EXPECT_EQ(completions[0], 0);
  EXPECT_EQ(updates[1], 3);  // completing from inside its update reports the end value too
  EXPECT_FLOAT_EQ(values[1], 1);
  EXPECT_EQ(completions[1], 1);
  // Tween 3 had only the first frame, hence one update and 0.25. Tween 2, which did the killing,
  // goes on and completes.
  EXPECT_EQ(updates[3], 1);
  EXPECT_FLOAT_EQ(values[3], 0.25f);
  EXPECT_EQ(completions[2], 1);
  EXPECT_EQ(completions[3], 0);
}

TEST_F(TweenTest, TweensCreatedInCallbacksStartOnTheNextUpdate) {
  float second = -1;
  engine::DOFloat(0, 1, 0.5f, [](float) {}).OnComplete([&] {
    engine::DOFloat(0, 1, 1, [&](float v) { second = v; }).SetEase(Ease::Linear);
  });
  // The first tween ends on the second frame, and the one its callback makes gets none of that
  // frame's time. A tween made in a component's Update differs: it is advanced in the same frame.
  Run(0.5f);
  EXPECT_FLOAT_EQ(second, -1);
  Run(0.25f);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
  struct Case {
    std::string name;
    int loops;
    LoopType type;
    float valueAt1_25;
    float valueAt2;  // a new loop starts exactly here
    // Whether it has completed by 2 s. The three-loop row is false although it completes a second
    // later.
    bool completes;
  };
  // At 1.25 s the second loop is a quarter through: Restart gives 2.5 and Yoyo, running back, 10 -
  // 2.5 = 7.5. At 2 s a finished tween keeps its last value, while an unfinished one already shows
  // the start of its next loop. Later checks pick rows by index, so a new row belongs at the end.
  const Case cases[] = {
      {"restart twice", 2, LoopType::Restart, 2.5f, 10, true},
      {"yoyo twice", 2, LoopType::Yoyo, 7.5f, 0, true},
      {"yoyo three times", 3, LoopType::Yoyo, 7.5f, 0, false},
      {"endless restart", -1, LoopType::Restart, 2.5f, 0, false},
      {"endless yoyo", -1, LoopType::Yoyo, 7.5f, 0, false},
  };
  constexpr size_t n = std::size(cases);
  float values[n] = {};
  int completions[n] = {};
  Tween tweens[n];
  for (size_t i = 0; i < n; ++i) {
    tweens[i] = engine::DOFloat(0, 10, 1, [&values, i](float v) { values[i] = v; })
                    .SetEase(Ease::Linear)
                    .SetLoops(cases[i].loops, cases[i].type)
                    .OnComplete([&completions, i] { ++completions[i]; });
  }
  Run(1.25f);
  for (size_t i = 0; i < n; ++i)
    EXPECT_NEAR(values[i], cases[i].valueAt1_25, 1e-4f) << cases[i].name;
  Run(0.75f);
  for (size_t i = 0; i < n; ++i) {
    EXPECT_NEAR(values[i], cases[i].valueAt2, 1e-4f) << cases[i].name;
    EXPECT_EQ(completions[i], cases[i].completes ? 1 : 0) << cases[i].name;
  }
  Run(10);
  EXPECT_EQ(completions[2], 1);  // three loops: done at 3 s
  EXPECT_NEAR(values[2], 10, 1e-4f);
  EXPECT_TRUE(tweens[3].IsActive());
  EXPECT_TRUE(tweens[4].IsActive());
  EXPECT_EQ(completions[3] + completions[4], 0);
}

TEST_F(TweenTest, TimeScaleZeroStopsGameTimeTweensButNotRealTimeOnes) {
  float game = 0;
  float real = 0;
  int gameUpdates = 0;
  engine::DOFloat(0, 1, 1, [&](float v) { game = v; }).SetEase(Ease::Linear).OnUpdate([&] {
    ++gameUpdates;
  });
  engine::DOFloat(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
  Run(0.25f);
  world.clock().timeScale = 0;
  Run(0.5f);
  EXPECT_FLOAT_EQ(game, 0.25f);
  // A stopped clock means no updates at all, not updates without progress: the count stays at 1
  // through two frames.
  EXPECT_EQ(gameUpdates, 1);
  EXPECT_FLOAT_EQ(real, 0.75f);
  world.clock().timeScale = 1;
  Run(0.25f);
  EXPECT_FLOAT_EQ(game, 0.5f);
  EXPECT_FLOAT_EQ(real, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweensWithoutCallbacks) {
  auto& coin = world.CreateGameObject("coin");
  auto& panel = world.CreateGameObject("panel");
  int callbacks = 0;
  Tween move = engine::DOMove(coin.transform(), {10, 0, 0}, 1)
                   .OnUpdate([&] { ++callbacks; })
                   .OnComplete([&] { ++callbacks; });
  // The setter reaches into the panel: after removal it would read freed memory.
  engine::Transform* panelTransform = &panel.transform();
  // A value tween knows only its setter, so SetLink is what ties its life to the panel.
  Tween fade = engine::DOFloat(1, 0, 1, [panelTransform](float v) {
                 panelTransform->SetLocalScale(Vec3(v));
               }).SetLink(panel.transform());
  engine::Sequence both =
      engine::DOSequence().Append(engine::DOScale(coin.transform(), 2, 1)).OnComplete([&] {
        ++callbacks;
      });
  world.Step(kFrame);
  // The first frame already counted one OnUpdate of the move; clearing it leaves only what happens
  // after the destruction.
  callbacks = 0;
  world.Destroy(coin);
  world.Destroy(panel);
  Run(2);
  EXPECT_EQ(callbacks, 1);  // only the sequence completes: its own clock runs on
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(both.IsActive());
}

TEST_F(TweenTest, StaleHandleNeverTouchesTheTweenThatReusedItsSlot) {
  int staleCompletions = 0;
  Tween stale = engine::DOFloat(0, 1, 1, [](float) {}).OnComplete([&] { ++staleCompletions; });
  stale.Kill();
  world.Step(kFrame);  // the slot is released between frames
  float value = 0;
  int completions = 0;
  Tween fresh =
      engine::DOFloat(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
      });
  // The rest proves something only if the slot was reused, so a mismatch ends the test here.
  ASSERT_EQ(fresh.Id().index, stale.Id().index);
  EXPECT_FALSE(stale.IsActive());
  // Each call would leave a mark if it reached the new tween: a 5 s delay or endless loops would
  // keep it from finishing in Run(1), and the callback would add 100.
  stale.SetDelay(5).SetLoops(-1).OnComplete([&] { completions += 100; }).Complete();
  stale.Kill();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_EQ(completions, 0);
  Run(1);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(staleCompletions, 0);
}

TEST_F(TweenTest, KillTweensOfATarget) {
  auto& coin = world.CreateGameObject("coin");
  auto& other = world.CreateGameObject("other");
  engine::DOMove(coin.transform(), {1, 0, 0}, 1);
  engine::DOScale(coin.transform(), 2, 1);
  engine::DOFloat(0, 1, 1, [](float) {}).SetLink(coin);
  Tween kept = engine::DOMove(other.transform(), {1, 0, 0}, 1);
  // The count takes in the value tween, which belongs to the coin only through SetLink. No frame
  // has run yet, so completing must also work on tweens that have not started.
  EXPECT_EQ(engine::DOKill(coin.transform(), true), 3);
  EXPECT_FLOAT_EQ(coin.transform().LocalScale().x, 2);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_EQ(world.tweens().ActiveCount(), 1u);
}

}  // namespace
