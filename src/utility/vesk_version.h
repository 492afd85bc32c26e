#pragma once

#include <array>
#include <compare>
#include <string>

// A version of four numbers: major, minor, build and revision. Versions are ordered number by number.
class VeskVersion {
 public:
  VeskVersion(int major, int minor, int build, int revision) { SetVersion(major, minor, build, revision); }
  explicit VeskVersion(std::string_view value) { SetVersion(value); }

  void SetVersion(int major, int minor, int build, int revision) {
    codeVersion = {major, minor, build, revision};
  }
  // Takes the first four runs of digits, whatever stands between them: "ver 3 (beta 7)" is 3.7.0.0.
  void SetVersion(std::string_view value);

  int Major() const { return codeVersion[0]; }
  int Minor() const { return codeVersion[1]; }
  int Build() const { return codeVersion[2]; }
  int Revision() const { return codeVersion[3]; }
  std::array<int, 4>& GetArray() { return codeVersion; }

  std::string ToString() const;
  bool Equals(const VeskVersion& other) const { return *this == other; }
  int GetHashCode() const;
  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is the compiler's, in the comparison it writes.
  auto operator<=>(const VeskVersion&) const = default;
  // On to the next revision.
  VeskVersion& operator++();

 private:
  std::array<int, 4> codeVersion{};
};
