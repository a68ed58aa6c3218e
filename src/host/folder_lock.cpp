/*
 * Holds an exclusive lock on a file in the data folder through one open descriptor, which the
 * constructor opens and locks and the destructor closes, letting the lock go.
 */
#include "host/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace host {
namespace {

// Makes the call again while a signal interrupts it; any other failure comes back as a negative
// result, with errno still set for the caller.
template <class Call>
int Retried(Call call) {
  int result = -1;
  do result = call();
  while (result < 0 && errno == EINTR);
  return result;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / kFileName;
  // Not handed down to a program that this one starts, which could outlive it and keep the folder locked.
  descriptor_ = Retried([&] { return ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644); });
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), file);
  if (Retried([&] { return ::flock(descriptor_, LOCK_EX | LOCK_NB); }) == 0) return;

  // Closing can overwrite errno, so it is kept first. The close has to happen here, as a
  // constructor that throws never reaches the destructor.
  const int failure = errno;
  ::close(descriptor_);
  if (failure == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("the data folder {} is in use by another game", folder.string()));
  }
  throw std::system_error(failure, std::generic_category(), file);
}

FolderLock::~FolderLock() { ::close(descriptor_); }

}  // namespace host
