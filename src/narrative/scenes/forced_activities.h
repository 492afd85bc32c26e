#pragma once

#include <optional>
#include <vector>

// The ids of the activities that a load must show, whatever the draw says. It may be absent, or empty.
using ForcedActivities = std::optional<std::vector<int>>;
