/*
 * Implements named files in one folder on POSIX calls, with failures thrown as system errors. Each
 * operation opens its own File, which closes its descriptor on leaving. Write and Append do not
 * sync, so a caller that needs the text to survive a power cut must call Sync before Rename.
 */
#include "engine/device/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <system_error>

namespace engine {
namespace {

/// An open file whose every failure throws.
class File {
 public:
  File(std::filesystem::path path, int flags) : path_(std::move(path)) {
    descriptor_ = Checked([&] { return ::open(path_.c_str(), flags | O_CLOEXEC, 0644); });
  }
  // A copy would close the same descriptor twice.
  File(const File&) = delete;
  ~File() { ::close(descriptor_); }

  std::string ReadAll() {
    std::string text;
    std::array<char, 4096> block;
    // A count of 0 means the end of the file and ends the loop.
    while (const auto count = Checked([&] { return ::read(descriptor_, block.data(), block.size()); })) {
      text.append(block.data(), count);
    }
    return text;
  }

  // One write may take only part of the text, so the rest is offered again.
  void WriteAll(std::string_view text) {
    while (!text.empty()) text.remove_prefix(Checked([&] { return ::write(descriptor_, text.data(), text.size()); }));
  }

  void Sync() {
    Checked([&] { return ::fsync(descriptor_); });
  }

 private:
  template <class Call>
  std::invoke_result_t<Call> Checked(Call call) const {
    while (true) {
      if (const auto result = call(); result >= 0) return result;
      // A call interrupted by a signal is repeated, not reported.
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path_);
    }
  }

  std::filesystem::path path_;
  int descriptor_;
};

}  // namespace

std::optional<uint64_t> FolderDisk::Size(const std::string& name) {
  struct stat status {};
  if (::stat((folder_ / name).c_str(), &status) == 0) return status.st_size;
  // A missing file, or a path that leads through something other than a folder, is an absence and
  // not an error.
  if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
  throw std::system_error(errno, std::generic_category(), Describe(name));
}

std::string FolderDisk::Read(const std::string& name) { return File(folder_ / name, O_RDONLY).ReadAll(); }

void FolderDisk::Write(const std::string& name, std::string_view text) { Put(name, text, O_TRUNC); }
void FolderDisk::Append(const std::string& name, std::string_view text) { Put(name, text, O_APPEND); }

void FolderDisk::Put(const std::string& name, std::string_view text, int mode) {
  std::filesystem::create_directories(folder_);
  File(folder_ / name, O_WRONLY | O_CREAT | mode).WriteAll(text);
}

void FolderDisk::Sync(const std::string& name) { File(folder_ / name, O_RDONLY).Sync(); }

void FolderDisk::Rename(const std::string& from, const std::string& to) {
  std::filesystem::rename(folder_ / from, folder_ / to);
  // The new name is an entry of the folder, so the folder itself must be synced for the rename to
  // last.
  File(folder_, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace engine
