#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "speed/measure.h"

// What the game did in each frame of a run, so that a slow frame can be read without a profiler: the script's
// line, and the work that the engine notes as it starts (commands entered, scenes made, popups opened,
// resources read, templates copied). Noting is the benchmark's own work, left out of the frame's cost.
class WorkRecord {
 public:
  WorkRecord() = default;
  ~WorkRecord();
  WorkRecord(const WorkRecord&) = delete;
  WorkRecord& operator=(const WorkRecord&) = delete;

  // Around each frame. A restart forgets the listener, so each frame listens again; what is noted between
  // frames is the script's own doing and is dropped.
  void BeginFrame();
  void EndFrame(const std::string& scriptLine);

  const std::string& Line(size_t frame) const { return texts[lines[frame]]; }
  // Each kind of work once, in the order it first ran, with how often it ran.
  std::vector<std::string> Work(size_t frame) const;

 private:
  friend struct WorkListener;
  uint32_t Intern(std::string text);

  std::vector<std::string> texts;
  std::unordered_map<std::string, uint32_t> numbers;
  // The notes of all frames, one after the other; each frame's start among them; its script line.
  std::vector<uint32_t> notes, starts, lines;
  size_t committed = 0;
};

// Where the allocations came from, most first: for each, the innermost calls of the game's own, and how many
// came that way.
std::vector<std::pair<int, std::string>> AllocationSites(const std::vector<AllocationStack>& stacks,
                                                         size_t most);
