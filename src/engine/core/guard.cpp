/*
 * Turns the exception in flight into one logged error that says where it happened.
 */
#include "engine/core/guard.h"

#include "engine/core/node.h"
#include "platform/log.h"

void ReportException(std::string_view step, const Object* culprit) {
  std::string where(step);
  if (culprit) where += fmt::format(" of {}", culprit->TypeName());
  if (auto* component = dynamic_cast<const Component*>(culprit))
    where += " on " + component->GetNode().Path();
  try {
    // Rethrows to sort by type; outside a catch block this ends the program.
    throw;
  } catch (const std::exception& error) {
    Log::Error("In {}: {}", where, error.what());
  } catch (...) {
    Log::Error("In {}: an unknown exception", where);
  }
}
