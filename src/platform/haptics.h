#pragma once

// The phone's buzz.
namespace Haptics {

enum class Pattern { Success, Failure };

void Play(Pattern pattern);

}  // namespace Haptics
