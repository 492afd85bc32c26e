/*
 * Names a pair of touching colliders by their activation numbers and passes news of it to the
 * handlers on both sides. Handles notice a collider that has gone, and the numbers one that was
 * disabled and enabled again.
 */
#include "engine/physics/contact.h"

#include "engine/core/guard.h"
#include "engine/core/node.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"

namespace {

// The body's node is added only when it differs from the collider's own, or its handlers would be
// told twice.
std::vector<ContactHandler*> HandlersOf(const Collider& collider) {
  std::vector<ContactHandler*> handlers = collider.GetNode().GetAll<ContactHandler>();
  if (const Body* body = collider.FindBody(); body && &body->GetNode() != &collider.GetNode())
    std::ranges::copy(body->GetNode().GetAll<ContactHandler>(), std::back_inserter(handlers));
  return handlers;
}

void Tell(const std::vector<ContactHandler*>& handlers, void (ContactHandler::*call)(Collider&),
          Collider& other) {
  for (ContactHandler* handler : handlers)
    if (const auto* component = dynamic_cast<Component*>(handler); component->IsRunning())
      Guarded("a contact", component, [&] { (handler->*call)(other); });
}

}  // namespace

Contact::Contact(Collider& one, Collider& other) : first(one), second(other) {
  // Orders the pair by activation, so (7, 3) and (3, 7) both become (3, 7) and compare equal.
  if (one.Activation() > other.Activation()) std::swap(first, second);
  activations = {first->Activation(), second->Activation()};
}

bool Contact::IsAmong(const std::vector<Contact>& contacts) const {
  return std::ranges::find(contacts, *this) != contacts.end();
}

bool Contact::IsCurrent() const {
  return first && second && first->IsRunning() && second->IsRunning() &&
         activations == std::pair(first->Activation(), second->Activation());
}

// What the first side destroys lives to the end of the frame, so the second can still be told about it.
void Contact::TellBoth(void (ContactHandler::*call)(Collider&)) const {
  if (!first || !second) return;
  // Both lists are made before anyone is told, so a handler on the first side that reparents a
  // node does not change who is asked on the second.
  const auto firstHandlers = HandlersOf(*first), secondHandlers = HandlersOf(*second);
  Tell(firstHandlers, call, *second);
  Tell(secondHandlers, call, *first);
}
