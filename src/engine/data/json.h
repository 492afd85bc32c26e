#pragma once

#include <nlohmann/json_fwd.hpp>

// Only the name; a source file that looks inside includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;
