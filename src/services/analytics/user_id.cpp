/*
 * Takes one character out of the text each turn until none is left, and keeps those that are not
 * hyphens.
 */
#include "services/analytics/user_id.h"

std::string UserIdOf(std::string deviceId) {
  std::string id;
  for (size_t turn = 0; !deviceId.empty(); ++turn) {
    // The place wraps as the text shrinks: "abcd" gives a, c, b, d. A hyphen uses up a turn too.
    const size_t place = turn % deviceId.size();
    if (deviceId[place] != '-') id += deviceId[place];
    deviceId.erase(place, 1);
  }
  return id;
}
