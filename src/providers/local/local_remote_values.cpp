/*
 * Plays a remote values server from one JSON object. The constructor fills `served_`, but the
 * getters answer from the defaults until FetchAndActivate succeeds. After that a served key wins,
 * and a key that is not served still falls back to its default. ServedBool looks past this switch.
 */
#include "providers/local/local_remote_values.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"

namespace providers {

LocalRemoteValues::LocalRemoteValues(const std::filesystem::path& file) {
  try {
    Serve(file.empty() ? engine::ReadAsset("remote_values.json") : engine::ReadJsonFile(file, file));
  } catch (const engine::DataError& error) {
    engine::log::Error("The remote values cannot be fetched, so the defaults hold: {}", error.what());
    // With each fetch failing, `activated_` stays false and the getters keep to the defaults.
    fetch.FailAlways();
  }
}

void LocalRemoteValues::Serve(const engine::JsonNode& values) {
  // A key that is served again replaces the earlier value; the other keys stay.
  for (const auto& [key, value] : values.Members()) served_.insert_or_assign(key, value);
}

bool LocalRemoteValues::ServedBool(std::string_view key) const {
  const auto found = served_.find(key);
  // Only a JSON boolean counts: the text "true" gives false.
  return found != served_.end() && found->second.IsBool() && found->second.As<bool>();
}

Request<> LocalRemoteValues::SetDefaults(Defaults defaults) {
  defaults_ = std::move(defaults);
  return AnswerLater({});
}

Request<bool> LocalRemoteValues::FetchAndActivate() {
  Request<bool> request;
  PostLater(fetch.delay, [this, request] {
    const bool fetched = !fetch.Fails();
    // Once set, this stays set, so a later failed fetch does not bring the defaults back.
    activated_ |= fetched;
    request.Answer(fetched);
  });
  return request;
}

bool LocalRemoteValues::GetBool(std::string_view key) const {
  // A fetched value that is no boolean gives false, not the default.
  return Fetched(key) ? ServedBool(key) : DefaultText(key) == "true";
}

// A served text is read as a default's text is: as the whole number that it spells, if it spells one.
int64_t LocalRemoteValues::GetInteger(std::string_view key) const {
  const engine::JsonNode* value = Fetched(key);
  if (!value) return engine::ParseNumber<int64_t>(DefaultText(key)).value_or(0);
  if (value->IsInteger()) return value->As<int64_t>();
  // The text "12" gives 12; text that spells no whole number, or a value such as true, gives 0.
  return value->IsText() ? engine::ParseNumber<int64_t>(value->As<std::string>()).value_or(0) : 0;
}

std::string LocalRemoteValues::GetText(std::string_view key) const {
  if (const engine::JsonNode* value = Fetched(key)) return value->IsText() ? value->As<std::string>() : value->Dump();
  return DefaultText(key);
}

const engine::JsonNode* LocalRemoteValues::Fetched(std::string_view key) const {
  const auto found = served_.find(key);
  return activated_ && found != served_.end() ? &found->second : nullptr;
}

std::string LocalRemoteValues::DefaultText(std::string_view key) const {
  const auto found = std::ranges::find(defaults_, key, &Defaults::value_type::first);
  if (found == defaults_.end()) return {};
  // A boolean default becomes "true" or "false", the spelling that GetBool compares with.
  return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

}  // namespace providers
