#include "engine/data/describe.h"
#include "game/manager/zukis_game_manager.h"

// Lets scripts and buttons reach the game manager's class-wide actions.
class CommandCustomActions : public Component {
 public:
  static void Describe(Type<CommandCustomActions>& type) {
    type.Operation("ShowShellsButton", &ZukisGameManager::ShowShellButton);
    type.Operation("RegisterNotifications", &ZukisGameManager::RegisterForNotifications);
  }
};
REGISTER_TYPE(CommandCustomActions);
