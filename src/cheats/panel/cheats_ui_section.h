#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

// One page of the testers' panel. It wires its controls in OnWake, which waits until it is first shown, and
// reports what each action did in one line.
class CheatsUISection : public Component {
 public:
  static void Describe(Type<CheatsUISection>& type);

  virtual void Enable();
  virtual void Disable();
  void NotifyResult(const std::string& text) { onResultChanged.Raise(text); }

  // Its title in the panel's list.
  std::string name;
  Event<const std::string&> onResultChanged;

 protected:
  CheatsUISection() = default;
};
