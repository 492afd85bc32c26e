/*
 * Makes, reads and prints GUIDs, leaving the plain hyphenated form to libuuid. Parse brings the
 * other accepted forms to that one first, so that a single call does the final check. New takes
 * its bytes from libuuid until Seed puts a generator into run state, and from that generator
 * afterwards.
 */
#include "platform/guid.h"

#include <uuid.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/run_state.h"

namespace {

struct GuidSource {
  std::optional<std::mt19937_64> seeded;
};

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// {0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}} as
// 00112233-4455-6677-8899-aabbccddeeff. Blanks may stand anywhere, and a number may leave out its leading
// zeros.
std::optional<std::string> HyphenatedFromHexList(std::string_view text) {
  // Without an x this cannot be the C form, and Parse goes on to try the braced plain one.
  if (!text.starts_with('{') || text.find_first_of("xX") == std::string_view::npos) return std::nullopt;
  std::string rest;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) rest += c;
  std::string_view left = rest;
  // Both helpers eat from the front of what is left and change nothing when they refuse.
  const auto take = [&](std::string_view literal) {
    if (!left.starts_with(literal)) return false;
    left.remove_prefix(literal.size());
    return true;
  };
  std::string hyphenated;
  const auto number = [&](size_t width) {
    if (!take("0x") && !take("0X")) return false;
    const size_t digits = std::ranges::find_if_not(left, IsHex) - left.begin();
    if (digits == 0 || digits > width) return false;
    // Pads to the full width: `0x5` read with width 2 gives `05`. More digits than the width were
    // refused above.
    hyphenated.append(width - digits, '0').append(left.substr(0, digits));
    left.remove_prefix(digits);
    return true;
  };
  if (!take("{") || !number(8) || !take(",") || !number(4) || !take(",") || !number(4) || !take(",{"))
    return std::nullopt;
  for (int byte = 0; byte < 8; ++byte)
    if ((byte > 0 && !take(",")) || !number(2)) return std::nullopt;
  if (!take("}}") || !left.empty()) return std::nullopt;
  // Each place counts the hyphens already put in: they follow digits 8, 12, 16 and 20, shifted by
  // 0, 1, 2 and 3.
  for (size_t place : {8, 13, 18, 23}) hyphenated.insert(place, 1, '-');
  return hyphenated;
}

}  // namespace

Guid Guid::New() {
  Guid guid;
  auto& seeded = RunState<GuidSource>().seeded;
  if (!seeded) {
    uuid_generate_random(guid.bytes.data());
    return guid;
  }
  // Each byte is the low end of its own 64-bit draw, so one GUID uses 16 draws. Changing that
  // changes what a given seed yields.
  for (uint8_t& byte : guid.bytes) byte = static_cast<uint8_t>((*seeded)());
  // The version and variant bits of a random GUID.
  guid.bytes[6] = (guid.bytes[6] & 0x0f) | 0x40;
  // Keeps the low six bits and sets the top two to 10, so 0xff becomes 0xbf.
  guid.bytes[8] = (guid.bytes[8] & 0x3f) | 0x80;
  return guid;
}

void Guid::Seed(uint64_t seed) { RunState<GuidSource>().seeded.emplace(seed); }

std::optional<Guid> Guid::Parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // With nothing but blanks the search gives npos, which is cut to the length and leaves an empty
  // text.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  std::string hyphenated = HyphenatedFromHexList(text).value_or("");
  if (hyphenated.empty()) {
    if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')')))
      text = text.substr(1, text.size() - 2);
    hyphenated = text;
    if (hyphenated.size() == 32 && std::ranges::all_of(hyphenated, IsHex)) {
      for (size_t place : {8, 13, 18, 23}) hyphenated.insert(place, 1, '-');
    }
  }
  Guid guid;
  // The length check comes first, so a text that is empty or cut short never reaches libuuid.
  if (hyphenated.size() != 36 || uuid_parse(hyphenated.c_str(), guid.bytes.data()) != 0) return std::nullopt;
  return guid;
}

std::string Guid::ToString() const {
  char text[UUID_STR_LEN];
  uuid_unparse_lower(bytes.data(), text);
  return text;
}
