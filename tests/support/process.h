#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// A fresh folder that is removed with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return path_; }
  /// Empty for a file that is not there.
  std::string Read(const std::filesystem::path& name) const;
  void Write(const std::filesystem::path& name, std::string_view text) const;

 private:
  std::filesystem::path path_;
};

/// Another program, running until it is waited for. It is killed with this object.
class Process {
 public:
  struct Limits {
    std::optional<size_t> largestFile;  ///< Bytes; a write beyond it kills the process on the spot.
  };
  struct Ending {
    int exitCode = -1;  ///< -1 when a signal ended it.
    double peakMebibytes = 0;
  };

  explicit Process(std::vector<std::string> command, const Limits& limits = {});
  Process(const Process&) = delete;
  ~Process();

  /// The next line of its standard output; empty at the end.
  std::string ReadLine() const;
  void Signal(int signal) const;
  Ending Wait();

 private:
  int id_ = -1;
  int output_ = -1;
};

/// The command line of the built game, with its data in `folder`.
std::vector<std::string> GameCommand(const ScratchFolder& folder, std::vector<std::string> options);

}  // namespace support
