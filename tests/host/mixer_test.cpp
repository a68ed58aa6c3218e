/*
 * Plays sounds through a mixer on a loopback device and judges the recorded samples by their
 * loudness. Each pass of Listen steps the engine, updates the mixer and then takes one frame of
 * output, so a change made to the source beforehand is heard in the next recording. Level
 * averages, Peak looks for clipping and overlap, and LoudestMoment rates short effects.
 */
#include "host/sound/mixer.h"

#include "support/test_engine.h"

namespace host {
namespace {

using engine::kSampleRate;
using engine::SoundSource;

// Both channels of one sixtieth of a second: a rate of 48,000 would give 1,600 floats.
constexpr int kFrameSamples = 2 * kSampleRate / 60;
constexpr float kSilence = 1e-4f;

/// Interleaved stereo.
using Recording = std::vector<float>;

/// The root mean square of every `stride`-th sample.
float Level(std::span<const float> samples, size_t stride = 1) {
  // Only size / stride samples are summed, hence the factor: 1,600 samples at stride 2 give 800
  // terms, and sum * 2 / 1,600 is their mean. The span must not be empty, or the division yields
  // NaN.
  double sum = 0;
  for (size_t i = 0; i < samples.size(); i += stride) sum += samples[i] * samples[i];
  return static_cast<float>(std::sqrt(sum * stride / samples.size()));
}

// Slides a window of three frames, a twentieth of a second, forward by one frame at a time, so the
// silence after a short effect does not dilute its level. A recording shorter than the window
// gives 0.
float LoudestMoment(std::span<const float> samples) {
  constexpr size_t kMoment = 3 * kFrameSamples;
  float loudest = 0;
  for (size_t i = 0; i + kMoment <= samples.size(); i += kFrameSamples) {
    loudest = std::max(loudest, Level(samples.subspan(i, kMoment)));
  }
  return loudest;
}

float Peak(const Recording& samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

class MixerTest : public support::EngineTest {
 protected:
  // Whole frames only: 0.5 seconds make 30 frames, and a fraction of a frame is cut off.
  Recording Listen(float seconds) {
    Recording recording(static_cast<size_t>(seconds * 60) * kFrameSamples);
    for (size_t i = 0; i < recording.size(); i += kFrameSamples) {
      Step();
      mixer.Update({});
      mixer.Device().Record(std::span(recording).subspan(i, kFrameSamples));
    }
    return recording;
  }

  /// The level once a change has settled.
  float LevelNow() {
    Listen(0.1f);
    return Level(Listen(0.3f));
  }

  // Setting the clip alone starts nothing, so Play comes last, once the source knows that it
  // loops.
  void Loop(std::string name) {
    source.clip = {std::move(name)};
    source.loop = true;
    source.Play();
  }

  Mixer mixer{SoundDevice::OpenLoopback()};
  SoundSource& source = support::Make<SoundSource>();
};

TEST_F(MixerTest, OneShotsOverlapAndAreForgottenOnceHeard) {
  source.PlayOneShot({"jump"});
  // The single peak must itself be audible, as otherwise two silent plays would pass for twice a
  // silent one.
  const float single = Peak(Listen(0.5f));
  source.PlayOneShot({"jump"});
  source.PlayOneShot({"jump"});
  EXPECT_GT(single, 0.1f);
  EXPECT_NEAR(Peak(Listen(0.5f)), 2 * single, 0.01f);
  EXPECT_TRUE(engine::Shared<engine::SoundStage>().Voices().empty());
}

TEST_F(MixerTest, ALoopFallsSilentAndComesBack) {
  Loop("main_theme");
  engine::Engine& engine = engine::Engine::Current();
  const struct {
    const char* cause;
    std::function<void()> silence, restore;
  } cases[] = {{"volume", [&] { source.volume = 0; }, [&] { source.volume = 1; }},
               {"mute", [&] { source.mute = true; }, [&] { source.mute = false; }},
               {"pause", [&] { source.Pause(); }, [&] { source.Play(); }},
               {"stop", [&] { source.Stop(); }, [&] { source.Play(); }},
               {"suspension", [&] { engine.Suspend(); }, [&] { engine.Resume(); }}};
  // The cases share one playing source, so each restore must bring the loop back before the next
  // cause is tried.
  for (const auto& [cause, silence, restore] : cases) {
    silence();
    EXPECT_LT(LevelNow(), kSilence) << cause;
    restore();
    EXPECT_GT(LevelNow(), 0.01f) << cause;
  }
  // The source goes with its object, so the reference is not used after this.
  source.Object().Destroy();
  EXPECT_LT(LevelNow(), kSilence);
}

TEST_F(MixerTest, MusicGoesOnAfterAFrameSoLongThatItRanDry) {
  Loop("battle_theme");
  Listen(0.1f);
  // Four times the rate in floats is two seconds of stereo, taken without a single mixer update in
  // between.
  Recording missed(4 * kSampleRate);
  mixer.Device().Record(missed);
  EXPECT_GT(LevelNow(), 0.01f);
}

TEST_F(MixerTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
  source.reach = {.full = 5, .silent = 100};
  source.Object().SetPosition({20, 0, 0});
  Loop("varorad");
  const Recording near = Listen(3);
  // Odd samples are the right channel and even ones the left, so a source at positive x must be
  // over twice as loud on the right.
  EXPECT_GT(Level(std::span(near).subspan(1), 2), 2 * Level(near, 2));

  source.Object().SetPosition({70, 0, 0});
  EXPECT_LT(LevelNow(), Level(near) / 3);
  source.Object().SetPosition({0, 0, -100});
  EXPECT_LT(LevelNow(), kSilence);
}

TEST_F(MixerTest, AMissingRecipeIsReportedOnce) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    source.PlayOneShot({"no_such_sound"});
    Listen(0.1f);
  }
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_sound")));
}

TEST_F(MixerTest, EveryEffectStandsOutOverTheMusicWithoutClipping) {
  float musicLevel = 0;
  float musicPeak = 0;
  for (const char* theme : {"main_theme", "battle_theme"}) {
    const float seconds = engine::LoadRecipe(theme).seconds;
    EXPECT_GE(seconds, 30) << theme;
    Loop(theme);
    // The extra second runs past the end of the theme, so the seam of the loop is measured too.
    const Recording music = Listen(seconds + 1);
    musicLevel = std::max(musicLevel, Level(music));
    musicPeak = std::max(musicPeak, Peak(music));
  }
  source.Stop();

  for (const char* name : {"click", "dead", "cashout", "pick_brainrot", "sell_brainrot", "varorad", "jump", "level_up",
                           "jump_effort", "hard_land"}) {
    source.PlayOneShot({name});
    const Recording effect = Listen(engine::LoadRecipe(name).seconds + 1);
    EXPECT_GT(LoudestMoment(effect), 2 * musicLevel) << name;
    // The two peaks are added as if they fell on the same sample, the worst case for a mix that
    // clips at 1.
    EXPECT_LT(Peak(effect) + musicPeak, 0.95f) << name;
    source.Stop();
  }
}

}  // namespace
}  // namespace host
