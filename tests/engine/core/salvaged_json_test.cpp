/*
 * Compares the salvaging JSON reader with the strict one on sound texts, then feeds it damage.
 * Broken structure or syntax still throws, while a value that is well delimited but unusable
 * becomes a node that carries a description of its damage and leaves its neighbours readable.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

namespace engine {
namespace {

TEST(SalvagedJson, ReadsWhatTheStrictReaderReadsTheSame) {
  using namespace std::string_view_literals;
  // The literals are string views because the last text holds zero bytes, where a plain C string
  // would end. A throw from either reader fails the test, so both must accept all five.
  for (const std::string_view text : {
           R"({"a": [1, -2, 3.5, 1e300, -0, 18446744073709551615, 18446744073709551616], "b": {"c": null}})"sv,
           "\xEF\xBB\xBF [true, false, \"\\u00e9\\ud83c\\udf0a\\n\\\"\\/\", \"Zo\xC3\xAB\", 1E-400]"sv,
           R"({"k": 1, "k": 2, "j": ""})"sv,
           "  \"text\"\r\n"sv,
           "[1]\0\0["sv,
       }) {
    EXPECT_EQ(JsonNode::ParseSalvaging(text, "t").Dump(), JsonNode::Parse(text, "t").Dump()) << text;
  }
  for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "01", "1.", "\"\\x\"", "\"\\u12g4\"", "[1] 2", "[[]"}) {
    EXPECT_THROW(JsonNode::ParseSalvaging(text, "t"), DataError) << text;
  }
}

TEST(SalvagedJson, AValueThatCannotBeReadCostsOnlyItself) {
  // Doubled braces are fmt's escape for a single one. The innermost of the 70 arrays holds the
  // text "]", so a reader that skips the deep part by counting brackets must not count those
  // inside texts.
  const JsonNode root = JsonNode::ParseSalvaging(
      fmt::format("{{\"text\": \"a\xff\", \"surrogate\": \"\\udc00\", \"tab\": \"\t\", \"big\": -1e999, "
                  "\"deep\": {}\"]\"{}, \"n\xC0me\": 5, \"sound\": 7}}",
                  std::string(70, '['), std::string(70, ']')),
      "t");
  const struct {
    const char* key;
    const char* damage;
  } cases[] = {{"text", "holds an ill-formed byte"},
               {"surrogate", "holds an ill-formed byte"},
               {"tab", "holds an ill-formed byte"},
               {"big", "is a number out of range"},
               {"n\xEF\xBF\xBDme", "has a name with an ill-formed byte"}};
  // The bad byte in the last name is replaced by U+FFFD, and the value is found under that
  // repaired name.
  for (const auto& [key, damage] : cases) {
    EXPECT_EQ(root[key].Damage(), damage) << key;
    EXPECT_FALSE(root[key].IsText() || root[key].IsNumber()) << key;
  }
  std::optional<std::string_view> depth;
  // Goes down through the first items until one is no longer an array; the damage kept is that of
  // this last item.
  for (JsonNode node = root["deep"]; node.IsArray(); node = node.Items().front()) depth = node.Items().front().Damage();
  EXPECT_EQ(depth, "is nested too deeply");
  EXPECT_EQ(root["text"].IllFormedText(), "a\xff");
  EXPECT_THAT(root["text"].Complaint("a text"), testing::EndsWith("must be a text, but holds an ill-formed byte"));
  // This member comes last, so it is found only if the end of every damaged value before it was
  // recognised.
  EXPECT_EQ(root["sound"].As<int>(), 7);
  EXPECT_EQ(root["sound"].Damage(), std::nullopt);
}

}  // namespace
}  // namespace engine
