#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The files of the data folder, by name. Every operation throws a `std::system_error` when it fails.
class Disk {
 public:
  virtual ~Disk() = default;

  /// None when there is no such file.
  virtual std::optional<uint64_t> Size(const std::string& name) = 0;
  virtual std::string Read(const std::string& name) = 0;
  virtual void Write(const std::string& name, std::string_view text) = 0;
  virtual void Append(const std::string& name, std::string_view text) = 0;
  /// Returns once the file's contents would survive a power cut.
  virtual void Sync(const std::string& name) = 0;
  /// Replaces `to` in one step.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  /// Where a person finds the file.
  virtual std::string Describe(const std::string& name) const = 0;
};

/// A real folder, made when it is first written to.
class FolderDisk : public Disk {
 public:
  explicit FolderDisk(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<uint64_t> Size(const std::string& name) override;
  std::string Read(const std::string& name) override;
  void Write(const std::string& name, std::string_view text) override;
  void Append(const std::string& name, std::string_view text) override;
  void Sync(const std::string& name) override;
  void Rename(const std::string& from, const std::string& to) override;
  std::string Describe(const std::string& name) const override { return folder_ / name; }

 private:
  void Put(const std::string& name, std::string_view text, int mode);

  std::filesystem::path folder_;
};

Disk& DataFolder();

}  // namespace engine
