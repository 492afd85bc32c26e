#pragma once

#include "platform/date_time.h"

// The device's clock. It is either real or virtual; a virtual one stands still between calls of Advance.
// Without a Platform it is virtual and starts at 2030-03-10 13:00:00.
namespace Clock {

// Local time, which the player can change.
DateTime Now();
DateTime Today();
DateTime UtcNow();
// Local time less UTC. The setting `device.utcOffset` gives it in hours; else it is the host's, or 0 on a
// virtual clock.
TimeSpan UtcOffset();
// Seconds since the run began. It never jumps, and knows nothing of the game's time scale.
double RealSeconds();

// Choose before any timer is started.
void UseReal();
void UseVirtual(DateTime start);
bool IsVirtual();

// Lets time pass on a virtual clock, firing each timer at its moment. A real clock ignores it.
void Advance(double seconds);
// These move the date alone, as a player changing the device's clock would.
void Skip(TimeSpan span);
void Set(DateTime now);

}  // namespace Clock
