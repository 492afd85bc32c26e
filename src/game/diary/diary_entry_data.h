#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "platform/date_time.h"

// One row of the diary screen.
struct DiaryEntryData {
  DateTime unlockTime;
  Sprite sprite;
  int id = 0;
  std::string name;
};
