#pragma once

#include <string>
#include <string_view>

// Text by characters instead of bytes. A malformed byte reads as U+FFFD.
namespace Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// The character at `offset`, which must be inside the text and is moved past it.
char32_t Next(std::string_view text, size_t& offset);
std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);

size_t Length(std::string_view text);
// As much of that range of characters as the text has.
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);

// For every alphabet, whatever the locale of the process.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace Utf8
