/*
 * Runs another program with its standard output on a pipe, and gives it a scratch folder for its
 * data. The constructor forks, the child sets up its output and limits before it becomes the
 * program, and the parent keeps the reading end and the process id until `Wait` or the destructor.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/core/assets.h"

namespace support {

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tidehaul-XXXXXX";
  // `mkdtemp` writes the final name over the X's, so it needs the string's own buffer.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Read(const std::filesystem::path& name) const {
  std::ostringstream text;
  text << std::ifstream(path_ / name).rdbuf();
  return text.str();
}

void ScratchFolder::Write(const std::filesystem::path& name, std::string_view text) const {
  std::ofstream(path_ / name) << text;
}

Process::Process(std::vector<std::string> command, const Limits& limits) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  int ends[2];
  // The close-on-exec flag keeps the pipe's own descriptors out of the program; the copy that
  // `dup2` makes as standard output does not inherit it.
  if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
    throw std::system_error(errno, std::generic_category(), command[0]);
  if (id_ == 0) {
    dup2(ends[1], STDOUT_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    if (limits.largestFile) {
      const rlimit noCore{0, 0}, size{*limits.largestFile, *limits.largestFile};
      setrlimit(RLIMIT_CORE, &noCore);
      setrlimit(RLIMIT_FSIZE, &size);
      // An ignored signal stays ignored across exec, and a write past the limit would then merely
      // return an error.
      std::signal(SIGXFSZ, SIG_DFL);
    }
    execvp(words[0], words.data());
    _exit(EXIT_FAILURE);
  }
  // While the parent held a writing end, `ReadLine` would never see the end of the output.
  close(ends[1]);
  output_ = ends[0];
}

Process::~Process() {
  if (id_ > 0) {
    Signal(SIGKILL);
    Wait();
  }
  close(output_);
}

std::string Process::ReadLine() const {
  std::string line;
  // Reading single bytes leaves whatever follows the newline in the pipe for the next call.
  for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

void Process::Signal(int signal) const {
  if (id_ > 0) kill(id_, signal);
}

Process::Ending Process::Wait() {
  int status = 0;
  rusage usage{};
  // The id is given up here, so that neither `Signal` nor the destructor reaches a later process
  // with the same number.
  wait4(std::exchange(id_, -1), &status, 0, &usage);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, static_cast<double>(usage.ru_maxrss) / 1024};
}

std::vector<std::string> GameCommand(const ScratchFolder& folder, std::vector<std::string> options) {
  options.insert(options.begin(), {engine::FindProgramFolder() / "tidehaul", "--data-dir", folder.Path()});
  return options;
}

}  // namespace support
