#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

// What the stand-ins for phone services were asked to do: one JSON line a call in `services.jsonl` in the
// data folder. A line can be read as soon as Record returns. The oldest lines go when the file grows too
// large.
namespace ServiceLog {

using Args = nlohmann::ordered_json;

constexpr size_t kMaxBytes = 1024 * 1024;

void Record(std::string_view service, std::string_view call, const Args& args = Args::object());
// The arguments of each such call still in the file, oldest first.
std::vector<Args> Calls(std::string_view service, std::string_view call);

}  // namespace ServiceLog
