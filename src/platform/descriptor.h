#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

// An open file of the operating system, closed when this goes and never passed on to a child program.
struct Descriptor {
  Descriptor(const std::filesystem::path& path, int flags)
      : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number);
  }

  bool IsOpen() const { return number >= 0; }

  const int number;
};
