#pragma once

#include <string>
#include <string_view>

namespace Md5 {

// 32 lower-case hex digits.
std::string Hex(std::string_view bytes);
// The 16 raw bytes.
std::string Digest(std::string_view bytes);

}  // namespace Md5
