#pragma once

// The film as the tutorial and analytics see it. A device that cannot play it still goes through both.
namespace IntroStep {

// With this much memory or less, a device plays no film.
constexpr int kTooFewMegabytes = 1136;

void Begin();
void End();

}  // namespace IntroStep
