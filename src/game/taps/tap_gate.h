#pragma once

class Node;
struct PointerEvent;

// When the world ignores a tap. Handlers that ask less than everything pick their own tests.
namespace TapGate {

bool IsSayDialogOpen();
// The second half of a double tap must not restart the script that the first began.
bool HasBlockJustStarted();
// Neither of those, no photo camera, no camera focus, and the press began on that node.
bool Admits(const PointerEvent& event, const Node& target);

}  // namespace TapGate
