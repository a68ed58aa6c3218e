#pragma once

#include <filesystem>

namespace host {

/// Keeps every other game off a data folder while it lives. The system lets go of the lock when the process ends,
/// however it ends, so a game that was killed leaves no stale lock behind.
class FolderLock {
 public:
  static constexpr const char* kFileName = "tidehaul.lock";

  /// Makes the folder if it is missing. Throws one line that names the folder when another game is using it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace host
