#pragma once

#include <filesystem>

#include "speed/measure.h"

// The size of the game's portrait view, at which every run draws, as the bare loop does.
constexpr int kWidth = 540, kHeight = 960;

// Each reports its figures.
// Plays the script in a real window, and reports its frames; with `busiest`, also the busiest place's.
void RunPlay(const std::filesystem::path& script, bool busiest);
void RunMinimised();
