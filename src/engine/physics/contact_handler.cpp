/*
 * Keeps a list of the run's handlers, which AllRunning narrows down to running components.
 */
#include "engine/physics/contact_handler.h"

#include "engine/core/component.h"
#include "platform/run_state.h"

namespace {

struct ContactHandlers {
  std::vector<ContactHandler*> all;
};

}  // namespace

ContactHandler::ContactHandler() { RunState<ContactHandlers>().all.push_back(this); }

ContactHandler::~ContactHandler() {
  // Looks the list up only if there is one, as a handler may outlive the run's state.
  if (auto* handlers = RunStateIfAny<ContactHandlers>()) std::erase(handlers->all, this);
}

std::vector<Component*> ContactHandler::AllRunning() {
  std::vector<Component*> running;
  for (ContactHandler* handler : RunState<ContactHandlers>().all)
    if (auto* component = dynamic_cast<Component*>(handler); component && component->IsRunning())
      running.push_back(component);
  return running;
}
