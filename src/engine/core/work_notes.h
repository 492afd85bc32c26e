#pragma once

#include <string_view>

#include "platform/run_state.h"

class Object;

// Game-level work as it starts: a command entered, a scene made, a popup opened, a resource read, a template
// copied. Only a benchmark listens, to say what its slowest frames were doing; with nobody listening a note
// costs one test, and allocates nothing.
struct WorkNotes {
  // The subject, when there is one, is what the work is about; the name says which.
  using Listener = void (*)(std::string_view kind, std::string_view name, const Object* subject);

  // Holds for this run alone: a restart needs it again.
  static void Listen(Listener listener) { RunState<WorkNotes>().listener = listener; }

  static void Note(std::string_view kind, std::string_view name, const Object* subject = nullptr) {
    if (const WorkNotes* notes = RunStateIfAny<WorkNotes>(); notes && notes->listener) [[unlikely]]
      notes->listener(kind, name, subject);
  }

  Listener listener = nullptr;
};
