#pragma once

#include <filesystem>
#include <map>

#include "engine/core/json.h"
#include "providers/local/script.h"
#include "providers/remote_values.h"

namespace providers {

/// Serves the members of one JSON object. A file that is missing or malformed is a failed fetch.
class LocalRemoteValues : public RemoteValues {
 public:
  Script fetch;

  /// An empty path means assets/remote_values.json.
  explicit LocalRemoteValues(const std::filesystem::path& file);

  /// Lays the members of a JSON object over those of the file.
  void Serve(const engine::JsonNode& values);
  /// A switch as the server has it, fetched or not.
  bool ServedBool(std::string_view key) const;

  Request<> SetDefaults(Defaults defaults) override;
  Request<bool> FetchAndActivate() override;
  bool GetBool(std::string_view key) const override;
  int64_t GetInteger(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;

 private:
  /// Null before the fetch, and for a key that is not served.
  const engine::JsonNode* Fetched(std::string_view key) const;
  std::string DefaultText(std::string_view key) const;

  std::map<std::string, engine::JsonNode, std::less<>> served_;
  Defaults defaults_;
  bool activated_ = false;
};

}  // namespace providers
