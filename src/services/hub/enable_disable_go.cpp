/*
 * Offers showing, hiding and two sounds as separate operations on one component.
 */
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "services/hub/interface_sound.h"

// Lets buttons and animation events show or hide a node, and play a sound for each.
class EnableDisableGO : public Component {
 public:
  static void Describe(Type<EnableDisableGO>& type) {
    type.Field("objectToChange", &EnableDisableGO::objectToChange);
    type.Field("openSFX", &EnableDisableGO::openSFX)
        .Names("sfx clip")
        .Field("closeSFX", &EnableDisableGO::closeSFX)
        .Names("sfx clip");
    type.Operation("EnableGO", &EnableDisableGO::EnableGO)
        .Operation("DisableGO", &EnableDisableGO::DisableGO);
    type.Operation("EnterSound", &EnableDisableGO::EnterSound)
        .Operation("ExitSound", &EnableDisableGO::ExitSound);
  }

  // Changes the node without a sound; a caller wanting both must also call EnterSound. With no
  // node linked it does nothing.
  void EnableGO() {
    if (objectToChange) objectToChange->SetActive(true);
  }
  void DisableGO() {
    if (objectToChange) objectToChange->SetActive(false);
  }
  // The clip is skipped quietly when the hub has no running audio manager, as can happen while a
  // scene is torn down.
  void EnterSound() { PlayInterfaceSound(openSFX); }
  void ExitSound() { PlayInterfaceSound(closeSFX); }

 private:
  Handle<Node> objectToChange;
  std::string openSFX;
  std::string closeSFX;
};

REGISTER_TYPE(EnableDisableGO);
