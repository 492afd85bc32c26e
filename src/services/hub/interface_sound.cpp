#include "services/hub/interface_sound.h"

#include "platform/log.h"

void PlayInterfaceSound(const std::string& name) {
  if (name.empty()) return;
  Log::Debug("The hub has no audio service to play {}", name);
}
