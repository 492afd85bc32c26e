#pragma once

#include "engine/data/enum_info.h"

// The tutorial's steps. Each number is part of the names of its step's saved flags.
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
