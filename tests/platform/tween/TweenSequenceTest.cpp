/*
 * Builds tween sequences, steps the world in quarter seconds and checks values and callbacks at
 * known moments. Callbacks made by Note append a name and the game time to events, so one
 * comparison covers both order and timing. Sequences advance only while the world is stepped
 * through Run or Step. Pausing, looping, early completion, killing from inside a callback and
 * nesting are covered.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace {
using engine::Ease;
using engine::LoopType;
using engine::Sequence;

class TweenSequenceTest : public TweenTest {
 protected:
  // Notes what happened and at which game time.
  std::function<void()> Note(std::string what) {
    // The text is captured by value because the callback runs long after Note has returned; the
    // clock is read when it runs.
    return [this, what] {
      // Six decimals are cut to four characters, so 0.500000 becomes 0.50. This keeps two decimals
      // for times below 10.
      events.push_back(what + "@" + std::to_string(world.clock().time).substr(0, 4));
    };
  }
  std::vector<std::string> events;
};

TEST_F(TweenSequenceTest, EntriesRunAtTheirTimesOnTheSequenceClock) {
  auto& coin = world.CreateGameObject("coin");
  float glow = 0;
  // The first move runs from 0 to 1, the gap to 1.5, the callback fires there and the second move
  // ends at 2. The inserted entries sit at 0.25 to 0.75 and at 0.5 without moving the appended
  // ones.
  Sequence seq = engine::DOSequence()
                     .Append(engine::DOMove(coin.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear))
                     .AppendInterval(0.5f)
                     .AppendCallback(Note("callback"))
                     // Starts from wherever the first move left the coin.
                     .Append(engine::DOMove(coin.transform(), {10, 0, 10}, 0.5f)
                                 .SetEase(Ease::Linear)
                                 .OnComplete(Note("second move")))
                     .Insert(0.25f, engine::DOFloat(0, 1, 0.5f, [&](float v) { glow = v; })
                                        .SetEase(Ease::Linear)
                                        .SetUpdate(true))
                     .InsertCallback(0.5f, Note("inserted"))
                     .OnComplete(Note("sequence"));
  world.clock().timeScale = 0;
  Run(1);  // paused game time: the sequence clock stands still, its real-time child too
  EXPECT_FLOAT_EQ(glow, 0);
  world.clock().timeScale = 1;

  Run(0.5f);
  EXPECT_NEAR(coin.transform().Position().x, 5, 1e-4f);
  // The float started at 0.25 and lasts 0.5, so at 0.5 it is halfway.
  EXPECT_NEAR(glow, 0.5f, 1e-5f);
  EXPECT_EQ(events, (std::vector<std::string>{"inserted@0.50"}));
  Run(0.75f);
  EXPECT_NEAR(coin.transform().Position().x, 10, 1e-4f);
  EXPECT_NEAR(coin.transform().Position().z, 0, 1e-4f);
  EXPECT_EQ(events.size(), 1u);
  Run(0.5f);
  // At 1.75 the second move has run 0.25 of its 0.5 seconds, which is half of 10.
  EXPECT_NEAR(coin.transform().Position().z, 5, 1e-4f);
  EXPECT_EQ(events.back(), "callback@1.50");
  Run(0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"inserted@0.50", "callback@1.50", "second move@2.00",
                                              "sequence@2.00"}));
  EXPECT_FALSE(seq.IsActive());
  Run(1);
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(TweenSequenceTest, LoopsRestartAndYoyo) {
  float restart = 0;
  float yoyo = 0;
  Sequence a =
      engine::DOSequence()
          .AppendCallback(Note("start"))
          .Append(engine::DOFloat(0, 10, 1, [&](float v) { restart = v; }).SetEase(Ease::Linear))
          .SetLoops(2, LoopType::Restart)
          .OnComplete(Note("restart done"));
  Sequence b =
      engine::DOSequence()
          .Append(engine::DOFloat(0, 10, 1, [&](float v) { yoyo = v; }).SetEase(Ease::Linear))
          .SetLoops(-1, LoopType::Yoyo);
  Run(1.25f);
  // At 1.25 the restarted loop is a quarter in, at 2.5, while the yoyo is a quarter of the way
  // back from 10, at 7.5.
  EXPECT_NEAR(restart, 2.5f, 1e-4f);
  EXPECT_NEAR(yoyo, 7.5f, 1e-4f);
  // The callback at time 0 first runs in the first frame, which ends at 0.25, and again when the
  // second loop begins at 1.00.
  EXPECT_EQ(events, (std::vector<std::string>{"start@0.25", "start@1.00"}));
  Run(0.75f);
  EXPECT_NEAR(restart, 10, 1e-4f);
  EXPECT_NEAR(yoyo, 0, 1e-4f);
  EXPECT_EQ(events.back(), "restart done@2.00");
  EXPECT_FALSE(a.IsActive());
  Run(2.25f);
  // At 4.25 four loops are over, so the fifth runs forwards again and is a quarter in. A loop
  // count of -1 never completes.
  EXPECT_NEAR(yoyo, 2.5f, 1e-4f);
  EXPECT_TRUE(b.IsActive());
}

TEST_F(TweenSequenceTest, KillWithCompleteFinishesEveryEntry) {
  auto& coin = world.CreateGameObject("coin");
  Sequence seq = engine::DOSequence()
                     .Append(engine::DOMove(coin.transform(), {4, 0, 0}, 1))
                     .AppendCallback(Note("callback"))
                     .Append(engine::DOScale(coin.transform(), 3, 1).OnComplete(Note("scaled")))
                     .OnComplete(Note("sequence"));
  Run(0.5f);
  // Passing true finishes what is left before killing: the entries reach their end values and
  // their callbacks run in order, all at the current time of 0.50.
  seq.Kill(true);
  EXPECT_NEAR(coin.transform().Position().x, 4, 1e-4f);
  EXPECT_NEAR(coin.transform().LocalScale().x, 3, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"callback@0.50", "scaled@0.50", "sequence@0.50"}));
  Run(2);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenSequenceTest, KilledOrCompletedFromItsOwnCallback) {
  auto& coin = world.CreateGameObject("coin");
  Sequence seq;
  // The callback refers to seq itself, so the variable is declared first and assigned before the
  // world is stepped. Killing without completing leaves the scale at 1 and fires no later
  // callback.
  seq = engine::DOSequence()
            .Append(engine::DOMove(coin.transform(), {4, 0, 0}, 0.5f))
            .AppendCallback([&] { seq.Kill(); })
            .Append(engine::DOScale(coin.transform(), 3, 1).OnUpdate(Note("scaled")))
            .AppendCallback(Note("late"))
            .OnComplete(Note("sequence"));
  // Completing from the first callback finishes the step it is in, then the rest, once.
  auto& gem = world.CreateGameObject("gem");
  Sequence finisher;
  finisher = engine::DOSequence()
                 .AppendCallback([&] { finisher.Complete(); })
                 .Append(engine::DOMove(gem.transform(), {0, 5, 0}, 1).OnComplete(Note("moved")))
                 .OnComplete(Note("finisher"));
  Run(3);
  EXPECT_EQ(events, (std::vector<std::string>{"moved@0.25", "finisher@0.25"}));
  EXPECT_FLOAT_EQ(coin.transform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(gem.transform().Position().y, 5);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, NestedSequenceAndZeroLengthEntries) {
  float inner = 0;
  float flash = 0;
  // One loop is a 0.5 wait and a 0.5 rise. Two yoyo loops make it 2 seconds long, the second
  // playing backwards.
  Sequence child =
      engine::DOSequence()
          .AppendInterval(0.5f)
          .Append(engine::DOFloat(0, 1, 0.5f, [&](float v) { inner = v; }).SetEase(Ease::Linear))
          .SetLoops(2, LoopType::Yoyo);
  // The zero-length tween takes no time, so the child starts at 0 and the end callback falls at 2.
  // The handle is not kept, yet the sequence runs on.
  engine::DOSequence()
      .Append(engine::DOFloat(0, 1, 0, [&](float v) { flash = v; }))
      .Append(child)
      .AppendCallback(Note("end"));
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(flash, 1);
  Run(0.5f);
  EXPECT_NEAR(inner, 0.5f, 1e-5f);
  Run(0.5f);
  // At 1.25 the child is 0.25 into its backward loop, which is the same as 0.75 going forwards.
  EXPECT_NEAR(inner, 0.5f, 1e-5f);  // on its way back
  Run(0.5f);
  // At 1.75 the backward loop has passed the rise and is inside the wait, so the value rests at 0
  // with the end still to come.
  EXPECT_NEAR(inner, 0, 1e-5f);
  EXPECT_TRUE(events.empty());
  Run(0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"end@2.00"}));
}

}  // namespace
