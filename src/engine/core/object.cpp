/*
 * Gives each object a slot in a shared table, through which a handle finds its object or learns
 * that it has gone. An object keeps the matching reference in itself, and handles copy it.
 * MarkDestroyed makes Find answer null while Use still works; the destructor then raises the
 * slot's generation, so both refuse older handles even after the slot is reused.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

#include "engine/data/type_info.h"
#include "platform/run_state.h"

namespace {

struct Slot {
  Object* object = nullptr;
  // Starts at 1, since 0 in a reference means that it was never set.
  uint32_t generation = 1;
  bool destroyed = false;
};

// Outlives every run, so that a handle left over from an earlier one still reads as empty.
struct Slots {
  std::vector<Slot> all;
  std::vector<uint32_t> unused;
};

Slots& TheSlots() {
  static Slots* const slots = new Slots;
  return *slots;
}

struct InstanceIds {
  int last = 0;
};

}  // namespace

ObjectRef::ObjectRef(const Object* object) {
  if (object) *this = object->self;
}

Object* ObjectRef::Find() const {
  if (!WasSet()) return nullptr;
  const Slot& found = TheSlots().all[slot];
  return found.generation == generation && !found.destroyed ? found.object : nullptr;
}

Object& ObjectRef::Use() const {
  if (!WasSet()) throw std::logic_error("An empty handle was used");
  const Slot& found = TheSlots().all[slot];
  if (found.generation != generation)
    throw std::logic_error("A handle was used after its object was destroyed");
  return *found.object;
}

Object::Object() : instanceId(++RunState<InstanceIds>().last) {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(slots.all.size());
    slots.all.emplace_back();
  }
  self.slot = slots.unused.back();
  slots.unused.pop_back();
  slots.all[self.slot].object = this;
  self.generation = slots.all[self.slot].generation;
}

Object::~Object() {
  Slots& slots = TheSlots();
  // A handle to slot 4, generation 1 stops matching once the slot is at generation 2, whoever
  // takes it next.
  slots.all[self.slot] = {.generation = self.generation + 1};
  slots.unused.push_back(self.slot);
}

void Object::MarkDestroyed() { TheSlots().all[self.slot].destroyed = true; }

// Call it once construction is over: inside a base constructor typeid gives the class built so
// far, and a found answer is kept.
const TypeInfo* Object::FindType() const {
  if (!type) type = Types::Find(typeid(*this));
  return type;
}

std::string_view Object::TypeName() const { return Types::NameOf(typeid(*this)); }
