#include "platform/guid.h"

#include <uuid.h>

#include <random>

#include "platform/run_state.h"

namespace {

struct GuidSource {
  std::optional<std::mt19937_64> seeded;
};

}  // namespace

Guid Guid::New() {
  Guid guid;
  auto& seeded = RunState<GuidSource>().seeded;
  if (!seeded) {
    uuid_generate_random(guid.bytes.data());
    return guid;
  }
  for (uint8_t& byte : guid.bytes) byte = static_cast<uint8_t>((*seeded)());
  // The version and variant bits of a random GUID.
  guid.bytes[6] = (guid.bytes[6] & 0x0f) | 0x40;
  guid.bytes[8] = (guid.bytes[8] & 0x3f) | 0x80;
  return guid;
}

void Guid::Seed(uint64_t seed) { RunState<GuidSource>().seeded.emplace(seed); }

std::optional<Guid> Guid::Parse(std::string_view text) {
  if (text.starts_with('{') && text.ends_with('}')) text = text.substr(1, text.size() - 2);
  std::string hyphenated(text);
  if (hyphenated.size() == 32) {
    for (size_t place : {8, 13, 18, 23}) hyphenated.insert(place, 1, '-');
  }
  Guid guid;
  if (hyphenated.size() != 36 || uuid_parse(hyphenated.c_str(), guid.bytes.data()) != 0) return std::nullopt;
  return guid;
}

std::string Guid::ToString() const {
  char text[UUID_STR_LEN];
  uuid_unparse_lower(bytes.data(), text);
  return text;
}
