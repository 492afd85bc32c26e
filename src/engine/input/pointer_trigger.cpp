/*
 * Ties each pointer action to one event through a single table, which also gives Describe its
 * field names and Clear the list it walks.
 */
#include "engine/input/pointer_trigger.h"

#include "engine/data/describe.h"

REGISTER_TYPE(PointerTrigger);

namespace {

// In the order of PointerAction.
constexpr std::pair<std::string_view, Event<PointerEvent&> PointerTrigger::*> kEvents[] = {
    {"onDown", &PointerTrigger::onDown},           {"onUp", &PointerTrigger::onUp},
    {"onClick", &PointerTrigger::onClick},         {"onExit", &PointerTrigger::onExit},
    {"onBeginDrag", &PointerTrigger::onBeginDrag}, {"onDrag", &PointerTrigger::onDrag},
    {"onEndDrag", &PointerTrigger::onEndDrag},     {"onWheel", &PointerTrigger::onWheel}};

}  // namespace

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
  for (const auto& [name, event] : kEvents) type.Field(name, event);
}

// The action's number is the index into the table, so action 2 gives onClick.
Event<PointerEvent&>& PointerTrigger::On(PointerAction action) {
  return this->*kEvents[static_cast<size_t>(action)].second;
}

void PointerTrigger::Clear() {
  for (const auto& [name, event] : kEvents) {
    (this->*event).Clear();
    (this->*event).authored.clear();
  }
}
