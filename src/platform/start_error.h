#pragma once

#include <stdexcept>

// The game cannot start. The message is one line, written for the player.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
