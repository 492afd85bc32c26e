#include "engine/data/describe.h"
#include "framework/save/save_manager.h"

namespace Quenlow::ReroRarededed {

// Has the save loaded along with the first scene, then removes its own node.
class SaveManagerInitializator : public Component {
 public:
  void OnWake() override { SaveManager::Initialize(); }
  void OnFirstFrame() override { GetNode().Destroy(); }
};

REGISTER_TYPE(SaveManagerInitializator);

}  // namespace Quenlow::ReroRarededed
