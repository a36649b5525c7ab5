// The headless sound output, the game's named sounds and the haptic pulses, headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameSettings.h"
#include "core/widgets/FeedbackManager.h"
#include "core/widgets/SoundManager.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/audio/SoundSynth.h"
#include "platform/haptics/Haptics.h"

namespace {

using engine::HeadlessAudioDevice;

// One note from 0 to 0.5: a voice at pitch 1 needs half a second of Update time to end, at pitch 2
// a quarter.
std::shared_ptr<engine::AudioClip> HalfSecond() {
  return engine::SoundSynth::Render("Beep", {{0, 0.5f, 440}});
}

TEST(HeadlessAudioDeviceTest, AVoiceEndsWhenItsClipWouldEnd) {
  HeadlessAudioDevice device;
  const engine::VoiceId normal = device.Play(HalfSecond(), 1, 1, false);
  const engine::VoiceId fast = device.Play(HalfSecond(), 1, 2, false);  // twice as fast
  const engine::VoiceId looped = device.Play(HalfSecond(), 1, 1, true);
  // At 0.3 the fast voice is past its end at 0.25, while the normal one has 0.2 left. The next
  // 0.25 brings the total to 0.55 and ends that one too.
  device.Update(0.3f);
  EXPECT_TRUE(device.IsPlaying(normal));
  EXPECT_FALSE(device.IsPlaying(fast));
  device.Update(0.25f);
  EXPECT_FALSE(device.IsPlaying(normal));
  device.Update(10);
  EXPECT_TRUE(device.IsPlaying(looped));
  device.Stop(looped);
  EXPECT_FALSE(device.IsPlaying(looped));
  EXPECT_EQ(device.VoiceCount(), 0u);

  // A null clip starts no voice and leaves no request, so the three calls above are still the
  // whole list.
  EXPECT_EQ(device.Play(nullptr, 1, 1, false), engine::kNoVoice);
  EXPECT_FALSE(device.IsPlaying(engine::kNoVoice));
  ASSERT_EQ(device.Requests().size(), 3u);
  EXPECT_EQ(device.Requests()[1].clip, "Beep");
  EXPECT_FLOAT_EQ(device.Requests()[1].pitch, 2);
}

TEST(SoundSynthTest, NotesMixIntoOneClipThatFadesOut) {
  auto clip = engine::SoundSynth::Render(
      "Chord", {{0, 0.3f, 523, 0, engine::Waveform::Sine, 0.9f, 0.005f, 0, 3},
                {0.1f, 0.4f, 660, 0, engine::Waveform::Noise, 0.9f}});
  // The notes run from 0 to 0.3 and from 0.1 to 0.5. They overlap, so the clip lasts until the
  // latest end, 0.5, and not for the sum, 0.7.
  EXPECT_NEAR(clip->Duration(), 0.5f, 0.001f);
  const auto loudest =
      std::max_element(clip->Samples().begin(), clip->Samples().end(),
                       [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
  // The samples are signed, so the peak is sought by magnitude; 8000 is about a quarter of the
  // 16-bit range.
  EXPECT_GT(std::abs(*loudest), 8000);
  EXPECT_LT(std::abs(clip->Samples().back()), 200);
}

class SoundManagerTest : public testing::Test {
 protected:
  // The device and the history are static and outlive a test, so both are set afresh here;
  // otherwise the exact counts below would include sounds of earlier tests.
  SoundManagerTest() {
    engine::Audio::SetDevice(std::make_unique<HeadlessAudioDevice>());
    settings.soundEnabled = true;
    SoundManager::ClearHistory();
    manager = &world.CreateGameObject("AudioManager").AddComponent<SoundManager>();
    manager->gameSettings = &settings;
  }
  ~SoundManagerTest() override { engine::Audio::SetDevice(nullptr); }
  // The cast holds because the constructor installed a HeadlessAudioDevice. A test that sets
  // another kind of device must not call this.
  const std::vector<HeadlessAudioDevice::Request>& Requests() {
    return static_cast<HeadlessAudioDevice&>(engine::Audio::Device()).Requests();
  }

  // Declared before world and so destroyed after it: the manager in the world keeps a pointer to
  // these settings.
  GameSettings settings;
  engine::World world;
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, EveryNamedSoundOfTheGameExistsAndPlays) {
  for (const char* name :
       {"Candle", "Pool", "Glitter", "Mold", "Package", "Rotate", "Sell", "Win"}) {
    SoundManager::Play(name);
    EXPECT_TRUE(SoundManager::IsPlaying(name)) << name;
    EXPECT_EQ(Requests().back().clip, name);
  }
  SoundManager::Play("candle");  // names are exact
  // The unknown name adds no request to the eight above, yet it is written to the history as not
  // audible.
  EXPECT_EQ(Requests().size(), 8u);
  EXPECT_FALSE(SoundManager::History().back().audible);
}

TEST_F(SoundManagerTest, PitchWaitingAndTheSoundSwitch) {
  SoundManager::Play("Mold", 1.005f);  // counts as 1: the sound's own pitch
  SoundManager::Play("Mold", 1.02f);
  EXPECT_FLOAT_EQ(Requests()[0].pitch, 1);
  EXPECT_FLOAT_EQ(Requests()[1].pitch, 1.02f);

  SoundManager::Play("Glitter");  // waits for its own end
  SoundManager::Play("Glitter");
  // Two Mold requests and one Glitter: Mold may overlap itself, while the second Glitter is
  // dropped because the first still sounds.
  EXPECT_EQ(Requests().size(), 3u);
  // Sixty steps of 0.02 make 1.2 seconds, enough for Glitter to end and be accepted again.
  for (int i = 0; i < 60; ++i) world.Step(0.02f);
  EXPECT_FALSE(SoundManager::IsPlaying("Glitter"));
  SoundManager::Play("Glitter");
  EXPECT_EQ(Requests().size(), 4u);

  SoundManager::Play("Pool");  // loops until stopped, also with the switch off
  settings.soundEnabled = false;
  SoundManager::Play("Win");
  EXPECT_EQ(Requests().size(), 5u);
  EXPECT_FALSE(SoundManager::History().back().audible);
  for (int i = 0; i < 120; ++i) world.Step(0.02f);
  EXPECT_TRUE(SoundManager::IsPlaying("Pool"));
  SoundManager::Stop("Pool");
  EXPECT_FALSE(SoundManager::IsPlaying("Pool"));
  // The history counts calls to Play, not sounds: two Mold, three Glitter, Pool and Win make
  // seven, with the dropped Glitter and the muted Win among them.
  EXPECT_EQ(SoundManager::History().size(), 7u);
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItself) {
  engine::GameObject& copy = world.CreateGameObject("AudioManager");
  copy.AddComponent<SoundManager>();
  world.Step(0.02f);
  EXPECT_EQ(SoundManager::Instance(), manager);
  EXPECT_EQ(world.FindObjectsOfType<SoundManager>().size(), 1u);
}

class HapticsTest : public testing::Test {
 protected:
  HapticsTest() {
    engine::Haptics::SetDevice(nullptr);
    feedback = &world.CreateGameObject("Feedback").AddComponent<FeedbackManager>();
    feedback->gameSettings = &settings;
    settings.hapticEnabled = true;
  }
  const std::vector<engine::HapticKind>& Pulses() { return engine::Haptics::Recorder()->Played(); }

  GameSettings settings;
  engine::World world;
  FeedbackManager* feedback = nullptr;
};

TEST_F(HapticsTest, PulsesReachTheDeviceOnlyWithTheSwitchOn) {
  engine::LogCapture log;
  feedback->PlayHaptic(HapticTypes::RigidImpact);
  feedback->PlayHaptic(HapticTypes::Selection);
  settings.hapticEnabled = false;
  feedback->PlayHaptic(HapticTypes::Warning);
  EXPECT_EQ(Pulses(), (std::vector<engine::HapticKind>{engine::HapticKind::RigidImpact,
                                                       engine::HapticKind::Selection}));
  // The component lists all three calls, the one held back by the switch included; the device got
  // two.
  EXPECT_EQ(feedback->Played().size(), 3u);
  EXPECT_TRUE(log.Contains("haptic: rigid impact", engine::LogLevel::Debug));
}

TEST_F(HapticsTest, WallLayersGiveAtMostOnePulsePerCooldown) {
  settings.wallHapticCooldown = 0.1f;
  for (int i = 0; i < 30; ++i) {  // thirty layers over half a second
    feedback->PlayWallLayerFeedback();
    world.Step(0.5f / 30);
  }
  // A step is 1/60 second, so the cooldown of 0.1 spans six of them and pulses can come at layers
  // 0, 6, 12, 18 and 24. That makes five; the lower bound leaves room for rounding when a step
  // lands right on the cooldown.
  EXPECT_GE(Pulses().size(), 4u);
  EXPECT_LE(Pulses().size(), 5u);
  EXPECT_TRUE(std::all_of(Pulses().begin(), Pulses().end(), [](engine::HapticKind k) {
    return k == engine::HapticKind::LightImpact;
  }));
}

}  // namespace
