/*
 * Checks how the local remote values, event log and mediation answer, both in normal use and when
 * a file or the disk fails. Requests are answered on a later frame, so the tests step between a
 * call and its result. Files, errors and sent events are read back through the shared fixture.
 */
#include <fstream>

#include "engine/core/time.h"
#include "support/services_test.h"

namespace providers {
namespace {

using support::FindElement;
using testing::ElementsAre;
using testing::HasSubstr;
using LocalProvidersTest = support::ServicesTest;

TEST_F(LocalProvidersTest, FetchedValuesLieOverTheDefaultsAndAWrongTypeReadsAsNothing) {
  LocalRemoteValues& remote = Providers().remoteValues;
  // The fetch overrides the first two keys and "other"; "kept" exists only here, to show that a
  // text default of "12" also reads as the integer 12.
  remote.SetDefaults({{"flag", true}, {"count", int64_t{7}}, {"kept", std::string("12")}, {"other", true}});
  Serve(R"({"flag": "yes", "count": 2.5, "other": false, "new": 9, "spelt": "9", "wordy": "nine", "halved": "2.5"})");
  auto fetch = remote.FetchAndActivate();
  EXPECT_FALSE(fetch.IsOver()) << "nothing is answered inside the call";
  EXPECT_TRUE(remote.GetBool("flag"));
  EXPECT_EQ(remote.GetInteger("count"), 7);

  Step();
  EXPECT_TRUE(fetch.await_resume());
  // A fetched value hides its default even when it cannot be read as the type asked for: "yes"
  // gives false, not the default true, and 2.5 below gives 0, not 2 or 7.
  EXPECT_FALSE(remote.GetBool("flag"));
  EXPECT_EQ(remote.GetInteger("count"), 0);
  EXPECT_FALSE(remote.GetBool("other"));
  EXPECT_EQ(remote.GetInteger("new"), 9);
  EXPECT_EQ(remote.GetInteger("spelt"), 9);
  EXPECT_EQ(remote.GetText("spelt"), "9");
  EXPECT_EQ(remote.GetInteger("wordy"), 0);
  EXPECT_EQ(remote.GetInteger("halved"), 0);
  EXPECT_EQ(remote.GetInteger("kept"), 12);
  EXPECT_EQ(remote.GetText("unknown"), "");
}

TEST_F(LocalProvidersTest, AMissingOrMalformedFileIsAFailedFetch) {
  const std::filesystem::path file = testing::TempDir() + "tidehaul_bad_remote_values.json";
  // In turn: JSON that breaks off, valid JSON whose root is no object, bytes that are not UTF-8,
  // and a file that is removed before the fetch.
  for (const std::string_view text : {"{\"flag\": fal", "[1, 2]", "\xff\xfe", "missing"}) {
    std::ofstream(file) << text;
    if (text == "missing") std::filesystem::remove(file);
    LocalRemoteValues remote(file);
    remote.SetDefaults({{"flag", true}});
    auto fetch = remote.FetchAndActivate();
    Step();
    EXPECT_FALSE(fetch.await_resume()) << text;
    EXPECT_TRUE(remote.GetBool("flag")) << text;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file.filename().string()))) << text;
  }
}

TEST_F(LocalProvidersTest, TheEventLogHasOneLineForEachEventAndRollsOver) {
  Providers().analytics.Send("lobby_enter", {{"name", "a\"\n\xff"}, {"count", int64_t{3}}});
  // The quote and the line break stay escaped, so the event keeps to one line, and the invalid
  // byte becomes a replacement character.
  const std::string line = R"({"to":"analytics","event":"lobby_enter","params":{"name":"a\"\n�","count":3}})";
  EXPECT_EQ(disk.files[kEventLogName], line + '\n');

  // This leaves ten bytes below a million, fewer than the line for "next" needs, so the full log
  // moves to the old name and a new one begins.
  disk.files[kEventLogName].assign(999'990, ' ');
  Providers().analytics.Send("next", {});
  EXPECT_EQ(disk.files[kOldEventLogName].size(), 999'990);
  EXPECT_THAT(events.To(), ElementsAre("next"));
}

TEST_F(LocalProvidersTest, AnEventLogThatCannotBeWrittenCostsOneErrorLine) {
  disk.broken = true;
  for (int i = 0; i < 3; ++i) Providers().analytics.Send("lost", {});
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  disk.broken = false;
  Providers().analytics.Send("kept", {});
  EXPECT_THAT(events.To(), ElementsAre("kept"));
}

TEST_F(LocalProvidersTest, AFullScreenCardCountsDownWhileGameTimeStandsStill) {
  LocalMediation& mediation = Providers().mediation;
  mediation.Load(AdFormat::Interstitial, "a");
  Step();
  mediation.Show(AdFormat::Interstitial, "a");
  EXPECT_FALSE(IsCardShowing());
  Step();

  const double gameTime = engine::Time().now;
  // Each pass lasts 0.95 s, so the text is read at 0.5, 1.45 and 2.4 s, well inside each second.
  // The loop ends at 2.85 s, and the 0.3 s after it carry the card past its third second.
  for (const char* left : {"3", "2", "1"}) {
    Run(0.5f);
    EXPECT_EQ(support::TextOf("Full-screen card/Countdown"), left);
    Run(0.45f);
  }
  EXPECT_EQ(engine::Time().now, gameTime);
  Run(0.3f);
  EXPECT_FALSE(FindElement("Full-screen card"));
  EXPECT_GT(engine::Time().now, gameTime);
  EXPECT_FALSE(mediation.IsReady(AdFormat::Interstitial, "a")) << "it is used up";
}

}  // namespace
}  // namespace providers
