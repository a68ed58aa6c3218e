#pragma once

#include <map>
#include <set>
#include <system_error>

#include "engine/device/disk.h"

namespace support {

/// A data folder in memory whose operations can be made to fail.
class MemoryDisk : public engine::Disk {
 public:
  std::map<std::string, std::string> files;
  int operationsUntilFailure = -1;   ///< 0 fails the next operation, once; a failed write leaves half its text.
  bool broken = false;               ///< Fails every operation.
  std::set<std::string> unreadable;  ///< Files that may be seen but not read, as without permission.

  std::optional<uint64_t> Size(const std::string& name) override {
    Operate();
    return files.contains(name) ? std::optional(files[name].size()) : std::nullopt;
  }
  std::string Read(const std::string& name) override {
    Operate();
    if (unreadable.contains(name)) throw std::system_error(std::make_error_code(std::errc::permission_denied), name);
    return files.at(name);
  }
  void Write(const std::string& name, std::string_view text) override {
    files[name] = text.substr(0, text.size() / 2);
    Operate();
    files[name] = text;
  }
  void Append(const std::string& name, std::string_view text) override {
    Operate();
    files[name] += text;
  }
  void Sync(const std::string&) override { Operate(); }
  void Rename(const std::string& from, const std::string& to) override {
    Operate();
    files[to] = files.extract(from).mapped();
  }
  std::string Describe(const std::string& name) const override { return "memory/" + name; }

 private:
  void Operate() {
    const bool due = operationsUntilFailure >= 0 && operationsUntilFailure-- == 0;
    if (due || broken) throw std::system_error(std::make_error_code(std::errc::io_error));
  }
};

}  // namespace support
