/*
 * Checks footstep sounds and debug drawing, two small helpers that share nothing but the fixture.
 */
#include "character/components/cast_debug.h"
#include "character/components/character_sounds.h"
#include "support/steered_figure.h"

namespace character {
namespace {

using SmallComponents = support::SteeredFigureTest;

TEST_F(SmallComponents, ARunnerIsHeardButNotAClipThatBarelyShows) {
  Spawn();
  SimpleFootstep& footstep = Part<SimpleFootstep>();
  footstep.Footstep({"Footstep", 0.5f});
  EXPECT_FALSE(footstep.footstepAudioSource->IsPlaying());

  Stick(0, 1);
  EXPECT_TRUE(RunUntil([&] { return footstep.footstepAudioSource->IsPlaying(); }, 1));
}

TEST_F(SmallComponents, DebugShapesAreDrawnAtLeastOnceAndNeverPileUpUnseen) {
  CastDebug& debug = support::Make<CastDebug>();
  // Added while no drawing function is set, this sphere must not be stored, or it would appear
  // once one is, given its lifetime of 100.
  debug.DrawSphere(engine::kZero, 1, engine::kWhite, 100);
  int lines = 0;
  debug.drawLine = [&](auto&&...) { ++lines; };
  const auto linesInNextFrame = [&] {
    Step();
    // Returns the count and resets it, so each call reports a single frame.
    return std::exchange(lines, 0);
  };
  EXPECT_EQ(linesInNextFrame(), 0);

  debug.DrawCapsule(engine::kZero, engine::kUp, 1, engine::kWhite);
  debug.DrawSphere(engine::kZero, 1, engine::kWhite, frameTime / 2);
  const int both = linesInNextFrame();
  // One of the two shapes is still drawn in the second frame, and neither in the third.
  EXPECT_THAT(linesInNextFrame(), testing::AllOf(testing::Gt(0), testing::Lt(both)));
  EXPECT_EQ(linesInNextFrame(), 0);
}

}  // namespace
}  // namespace character
