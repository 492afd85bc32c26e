#pragma once

#include <utility>

#include "engine/core/component.h"

namespace Quenlow::CentrilizedManager {

// A service that waits to be started by the hub or by the registry.
class VeskToolManager : public Component {
 public:
  virtual void Init() = 0;

  // What the hub and the registry call, so that a scene holding both starts nothing twice.
  void InitOnce() {
    if (!std::exchange(initialised, true)) Init();
  }

 private:
  bool initialised = false;
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::VeskToolManager;
