/*
 * Two operations stand in for the game's own callers: one looks a popup up by name and pushes it,
 * the other renders the main camera and hands the result to the postcard component for sharing.
 */
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "platform/picture.h"
#include "services/hub/vesk.h"
#include "services/popups/modal_popup.h"
#include "services/popups/popup_navigation_controller.h"
#include "services/sharing/second_camera_share.h"

// For the developer scene's buttons: does what the game's own screens do from code.
class OutreachDemo : public Component {
 public:
  static void Describe(Type<OutreachDemo>& type) {
    type.Field("postcard", &OutreachDemo::postcard);
    type.Operation("OpenPopup", &OutreachDemo::OpenPopup)
        .Operation("SendPostcard", &OutreachDemo::SendPostcard);
  }

 private:
  void OpenPopup(const std::string& name) {
    Vesk::PopUp()->PushNavigationItem(Vesk::PopUp()->GetPopup<ModalPopup>(name));
  }
  void SendPostcard(const std::string& captionKey) {
    // The render is finished before the call is made, so it is taken before ShareWithImageInCanvas
    // switches the postcard's node on.
    postcard->ShareWithImageInCanvas(Camera::Main()->Render(900, 900), captionKey);
  }

  Handle<SecondCameraShare> postcard;
};
REGISTER_TYPE(OutreachDemo);
