/*
 * Starts a program with its standard output on a pipe, reads that pipe line by line until it
 * closes or a kill deadline passes, then collects the exit status. The first holdings line sets
 * both the start time and the deadline. The caller is blocked throughout.
 */
#include "kill_soak/play_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "platform/text_tools.h"

namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;
using Moment = std::chrono::steady_clock::time_point;

}  // namespace

Play RunPlay(const std::vector<std::string>& arguments, const fs::path& errors,
             std::optional<double> killAfter) {
  int output[2];
  // Not inherited by a play that another thread starts meanwhile, which would hold this one open.
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  const Moment start = std::chrono::steady_clock::now();
  // Spawned rather than forked, since another thread may be running a play at the same time.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<char*> words;
  for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
  words.push_back(nullptr);
  // Where a failing script leaves its screenshot.
  std::string temporary = "TMPDIR=" + errors.parent_path().string();
  std::vector<char*> environment;
  // An inherited TMPDIR is left out, so the program finds just the one value added below.
  for (char** variable = environ; *variable; ++variable)
    if (!std::string_view(*variable).starts_with("TMPDIR=")) environment.push_back(*variable);
  environment.push_back(temporary.data());
  environment.push_back(nullptr);
  pid_t child = -1;
  // There is no PATH search here, so the first argument has to be a path to the program.
  const int spawned = posix_spawn(&child, words[0], &actions, nullptr, words.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("Cannot start " + arguments[0]);
  // If this end stayed open here, the read below would not see end of file once the child exits.
  close(output[1]);

  Play play;
  std::string pending;
  std::optional<Moment> deadline;
  const auto since = [&](Moment moment) { return Seconds(moment - start).count(); };
  while (true) {
    int wait = -1;
    // Before the first holdings line there is no deadline, and -1 waits without limit. With
    // killAfter 1.5 and that line at 2.0 seconds, a pass at 3.2 waits about 300 ms.
    if (deadline)
      wait = std::max(0, int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 *deadline - std::chrono::steady_clock::now())
                                 .count()));
    pollfd readable{.fd = output[0], .events = POLLIN};
    if (poll(&readable, 1, wait) == 0) {
      kill(child, SIGKILL);
      break;
    }
    char buffer[4096];
    const ssize_t count = read(output[0], buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    pending.append(buffer, count);
    // A read can stop in the middle of a line: "frames 12", a newline and "hold" records 12 and
    // keeps "hold" for the next read to complete.
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      if (line.starts_with("frames ")) play.frames.push_back(std::stoll(line.substr(7)));
      if (!line.starts_with("holdings")) continue;
      play.holdings.push_back(TextTools::Trim(line.substr(8)));
      if (play.holdings.size() == 1) {
        play.started = since(std::chrono::steady_clock::now());
        if (killAfter)
          deadline = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(*killAfter));
      }
    }
  }
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  play.lasted = since(std::chrono::steady_clock::now());
  // Taken from the wait status rather than from the kill above, so a play that exited just before
  // the signal still reports its exit code.
  play.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  play.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return play;
}
