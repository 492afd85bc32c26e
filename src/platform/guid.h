#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A 128-bit identifier. The default is the empty one, all zeros.
struct Guid {
  static Guid New();
  // Makes New() repeatable for the rest of the run. It never draws on the shared random generator.
  static void Seed(uint64_t seed);
  // Takes 32 hex digits in either case, with or without the hyphens, bare or in braces or parentheses, and
  // the C form of braced hex numbers. Blanks around it are ignored.
  static std::optional<Guid> Parse(std::string_view text);

  // Lower case, with hyphens.
  std::string ToString() const;
  bool IsEmpty() const { return *this == Guid(); }
  auto operator<=>(const Guid&) const = default;

  std::array<uint8_t, 16> bytes{};
};

template <>
struct std::hash<Guid> {
  size_t operator()(const Guid& guid) const {
    return hash<string_view>()({reinterpret_cast<const char*>(guid.bytes.data()), guid.bytes.size()});
  }
};
