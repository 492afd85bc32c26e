#pragma once

#include <string>

// The id that analytics and support know a player by: the device's id in another order, without hyphens.
std::string UserIdOf(std::string deviceId);
