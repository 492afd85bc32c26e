#pragma once

#include <string_view>

class Object;

// Logs the exception being handled as an error, naming the step and, when given, whose it was.
void ReportException(std::string_view step, const Object* culprit);

// Every call from the engine into game code goes through this, so that one fault costs one step, not the
// game.
template <class Call>
void Guarded(std::string_view step, const Object* culprit, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportException(step, culprit);
  }
}
