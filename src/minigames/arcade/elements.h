#pragma once

#include "engine/core/world.h"

// The games tell their elements apart by words in their names.
inline bool NameHas(const Component& element, std::string_view word) {
  return element.GetNode().Name().find(word) != std::string::npos;
}

template <class Element>
void DespawnEvery() {
  for (Element* element : World::FindAll<Element>()) element->Despawn();
}
