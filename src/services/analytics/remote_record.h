#pragma once

#include <string_view>

// Copies the texts under "Analytics" in the device's remote record into the preferences, and sets each one
// that changed as a user property. The save and the player's privacy answers are out of its reach.
void ApplyRemoteRecord(std::string_view json);
