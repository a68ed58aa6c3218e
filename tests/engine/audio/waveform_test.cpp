/*
 * Renders short recipes to samples and checks pitch, length, looping and independence from the
 * size of the reads.
 */
#include "engine/audio/waveform.h"

#include "support/test_engine.h"

namespace engine {
namespace {

/// One second of A4, which rings on for half a second.
Recipe Tone() { return {.tracks = {{.instrument = {.release = 0.5f}, .score = ParseScore("A4")}}, .seconds = 1}; }

// Read returns the number of frames it delivered, which falls short at the end of a sound that
// does not loop, so only that part of the piece is kept.
std::vector<float> ReadInPieces(Waveform waveform, bool loop, size_t frames, size_t pieceFrames) {
  std::vector<float> all;
  std::vector<float> piece(pieceFrames * waveform.Channels());
  for (size_t position = 0; position < frames; position += pieceFrames) {
    const size_t read = waveform.Read(position, loop, piece);
    all.insert(all.end(), piece.begin(), piece.begin() + read * waveform.Channels());
  }
  return all;
}

TEST(Waveform, ANoteHasItsPitchAndEndsInSilence) {
  const std::vector<float> samples = ReadInPieces(Waveform(Tone()), false, 3 * kSampleRate, 1000);
  // One second of note and half a second of release give 1.5 seconds.
  ASSERT_NEAR(samples.size(), 1.5 * kSampleRate, 2);
  EXPECT_NEAR(samples[samples.size() - 5], 0, 1e-4);

  int cycles = 0;
  // Counts falling zero crossings, one per cycle, within the first second.
  for (int i = 1; i < kSampleRate; ++i) cycles += samples[i - 1] > 0 && samples[i] <= 0;
  EXPECT_EQ(cycles, 440);
}

TEST(Waveform, TheLastNoteOfALoopRingsOnIntoTheNextRound) {
  const std::vector<float> once = ReadInPieces(Waveform(Tone()), false, 2 * kSampleRate, 777);
  const std::vector<float> looped = ReadInPieces(Waveform(Tone()), true, 4 * kSampleRate, 777);
  for (size_t i = 0; i < kSampleRate; ++i) {
    // The first round has nothing ringing into it. The fourth also carries the release of the
    // third, which is the part of the single playing after its first second.
    const float tail = kSampleRate + i < once.size() ? once[kSampleRate + i] : 0;
    ASSERT_EQ(looped[i], once[i]) << i;
    ASSERT_NEAR(looped[3 * kSampleRate + i], once[i] + tail, 1e-6) << i;
  }
}

using ShippedTheme = support::EngineTest;

TEST_F(ShippedTheme, SoundsTheSameHoweverItIsRead) {
  const Recipe theme = LoadRecipe("main_theme");
  constexpr size_t kFrames = 2 * kSampleRate;
  // The comparison is exact, so rendering may not depend on where a piece begins.
  EXPECT_TRUE(ReadInPieces(Waveform(theme), true, kFrames, 100) ==
              ReadInPieces(Waveform(theme), true, kFrames, kFrames));
}

}  // namespace
}  // namespace engine
