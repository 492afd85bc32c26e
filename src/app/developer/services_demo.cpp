/*
 * Gives the buttons of the scene three operations: two push a popup, picked by its type, onto the
 * hub's popup navigation, and the third sends out a bunch of particles and counts their callbacks
 * on a label.
 */
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "services/hub/vesk.h"
#include "services/particles/particle_controller.h"
#include "services/popups/alert_popup.h"
#include "services/popups/modal_with_close_popup.h"
#include "services/popups/popup_navigation_controller.h"

// What the buttons of the developer scene "Services" do.
class ServicesDemo : public Component {
 public:
  static void Describe(Type<ServicesDemo>& type) {
    type.Field("source", &ServicesDemo::source).Field("counter", &ServicesDemo::counter);
    type.Operation("OpenLetter", &ServicesDemo::Open<ModalWithClosePopup>);
    type.Operation("OpenPostscript", &ServicesDemo::Open<AlertPopup>);
    type.Operation("SendShells", &ServicesDemo::SendShells);
  }

 private:
  // The popup is a template argument, so Describe registers a separate instantiation for each
  // button.
  template <class Popup>
  void Open() {
    Vesk::PopUp()->PushNavigationItem(Vesk::PopUp()->GetPopup<Popup>());
  }

  void SendShells(int count) {
    const auto particles = Vesk::ParticleController();
    // Both callback arguments get this one action, so a run of either adds one to the same total.
    const Action arrive{this, [this] { counter->SetText(std::to_string(++arrived)); }};
    particles->SpawnBunch(count, source->Position(), particles->ParticleSprites.front(),
                          ParticleController::eParticleTarget::coins, 0.05f, arrive, arrive);
  }

  Handle<Node> source;
  Handle<TextView> counter;
  // Not reset between bunches: a second one counts on from the first.
  int arrived = 0;
};

REGISTER_TYPE(ServicesDemo);
