#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

class Component;

struct RunningRoutine {
  bool IsAlive() const;

  Routine root;
  // The root, then each routine that the one before is awaiting.
  std::vector<Routine::Frame> stack;
  Handle<Component> owner;
  uint32_t ownerEpoch = 0;
  bool stopped = false;
  RoutineWait::Kind wait = RoutineWait::Kind::Frame;
  double wakeTime = 0;
  int64_t waitingSinceFrame = 0;
  uint64_t waitingSincePass = 0;
};

// Resumes the run's routines, in the order they were started.
class RoutineScheduler {
 public:
  enum class Phase { Update, FixedStep, EndOfFrame };

  RoutineHandle Start(Component& owner, Routine routine);
  void Resume(Phase phase);
  // Frees what has ended. Only between frames, when no routine is on the call stack.
  void Sweep();
  uint64_t Pass() const { return pass; }

 private:
  bool IsDue(const RunningRoutine& routine, Phase phase) const;
  static void Run(RunningRoutine& routine);

  std::vector<std::shared_ptr<RunningRoutine>> routines;
  uint64_t pass = 0;
};
