/*
 * Checks how score text becomes timed notes and which texts are refused.
 */
#include "engine/audio/score.h"

#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Score, ReadsNotesChordsHoldsRestsAndHits) {
  // The bar line takes no step. The two holds lengthen both chord notes to 3 steps, while the hold
  // after the rest adds nothing.
  const Score score = ParseScore("A4 C#4+Bb2 - | - . - x");
  EXPECT_EQ(score.steps, 7);
  EXPECT_THAT(score.notes, ElementsAre(FieldsAre(0, 1, 69, 1), FieldsAre(1, 3, 61, 1), FieldsAre(1, 3, 46, 1),
                                       FieldsAre(6, 1, 36, 1)));
}

TEST(Score, RefusesWhatIsNotANote) {
  for (const char* text : {"H4", "C", "C#", "C44", "c4", "C4++E4"}) {
    EXPECT_THROW(ParseScore(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace engine
