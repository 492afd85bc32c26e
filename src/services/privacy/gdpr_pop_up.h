#pragma once

#include "engine/core/component.h"

// The consent panel of the first start. The splash shows it until it has been answered.
class GDPRPopUp : public Component {
 public:
  static void Describe(Type<GDPRPopUp>& type);

  void AcceptAndKill();
};
