#pragma once

#include <string>
#include <vector>

#include "providers/request.h"

namespace providers {

/// Settings that can change without a new release. A fetched value lies over its default; a key with neither, or with a
/// value of the wrong type, reads as false, 0 or empty.
class RemoteValues {
 public:
  /// A default given as text is read as whatever the reader asks for.
  using Value = std::variant<bool, int64_t, std::string>;
  using Defaults = std::vector<std::pair<std::string, Value>>;

  virtual ~RemoteValues() = default;

  virtual Request<> SetDefaults(Defaults defaults) = 0;
  /// Answers whether new values are now in force.
  virtual Request<bool> FetchAndActivate() = 0;

  virtual bool GetBool(std::string_view key) const = 0;
  virtual int64_t GetInteger(std::string_view key) const = 0;
  virtual std::string GetText(std::string_view key) const = 0;
};

}  // namespace providers
