#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What one run of the scripted game printed, and how it ended.
struct Play {
  // Each "holdings" line, without that word.
  std::vector<std::string> holdings;
  // The frame counts that the script printed.
  std::vector<int64_t> frames;
  // From the start to the first of those lines, and to the end.
  double started = 0, lasted = 0;
  bool killed = false;
  // -1 unless it exited.
  int exitCode = -1;
};

// Runs the program with those arguments, its errors into that file. Given a time, kills it with SIGKILL that
// many seconds after it has printed its first holdings, if it is still running.
Play RunPlay(const std::vector<std::string>& arguments, const std::filesystem::path& errors,
             std::optional<double> killAfter);
