#pragma once

#include "engine/data/enum_info.h"

namespace Quenlow {

// The steps of the opening tutorial. The numbers are in the names of their saved flags.
enum class TutorialKeys {
  None = 0,
  IntroVideo = 3144,
  CabinIntro = 5154,
  ShellFarm = 2353,
  SceneChange = 7567,
  TownIntro = 7422,
  Pelican = 8923,
  TownFirstTime = 7912,
  CabinFirstTime = 9254,
  FinishTutorial = 6723,
};
DESCRIBE_ENUM(TutorialKeys, None, IntroVideo, CabinIntro, ShellFarm, SceneChange, TownIntro, Pelican,
              TownFirstTime, CabinFirstTime, FinishTutorial);

enum class TutorialBlockStateType { Triggered, Finished };
DESCRIBE_ENUM(TutorialBlockStateType, Triggered, Finished);

}  // namespace Quenlow

using Quenlow::TutorialBlockStateType;
using Quenlow::TutorialKeys;
