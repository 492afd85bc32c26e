#pragma once

// What the island's minigames do to the camera and the HUD.
namespace IslandView {

void AllowDragging(bool allowed);
void ShowHud(bool shown);
// For a game whose scene is taken away: nobody is left to hear its end and undo what its start did.
void RecoverFromInterruption();

}  // namespace IslandView
