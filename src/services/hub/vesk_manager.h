#pragma once

#include <vector>

#include "services/hub/vesk_tool_manager.h"

namespace Quenlow::CentrilizedManager {

// An optional registry that starts every tool manager of the loaded scenes, and then outlives them. The hub
// does not need it.
class VeskManager : public Component {
 public:
  // Null when there is none.
  static VeskManager* Instance();

  // The first registered manager that is a T, or null.
  template <class T>
  T* GetManager() const {
    for (const auto& manager : managers)
      if (T* found = manager.template As<T>()) return found;
    return nullptr;
  }

  void OnWake() override;

 private:
  std::vector<Handle<VeskToolManager>> managers;
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::VeskManager;
