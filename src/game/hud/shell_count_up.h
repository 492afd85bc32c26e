#pragma once

#include <optional>

#include "engine/core/component.h"

class TextView;

namespace Quenlow::ReroRarededed {
class VariableBase;
}

// What every counter of the player's shells shares.
namespace ShellCountUp {

inline constexpr float kSeconds = 0.75f;
// Long enough for the first flying shells to reach the counter.
inline constexpr float kWaitForIcons = 0.75f;

Quenlow::ReroRarededed::VariableBase& Variable();
int Shells();

// As "1,204".
void Show(TextView& counter, int count);
// None when the counter holds no number.
std::optional<int> Shown(const TextView& counter);

// Waits, if asked to, and then runs the counter from one number to the other. Counts may overlap and end in
// any order, so each ends on the shells that the player has by then.
Routine Count(Handle<TextView> counter, int from, int to, float wait, float seconds = kSeconds);
// Counts from what it shows to what the player has, and waits first if that is more.
Routine CatchUp(Handle<TextView> counter);

}  // namespace ShellCountUp
