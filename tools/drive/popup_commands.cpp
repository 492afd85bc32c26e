#include "drive/driver.h"
#include "drive/vocabulary.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"

namespace {

// As the game does when it reloads the scene or must ask something urgent.
void CloseAllPopups(Driver&, Words) { Vesk::PopUp()->CloseAll(); }

const DriveCommand kCommands[] = {{"close-all", CloseAllPopups}};

}  // namespace
