#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A rectangle in a drawing's own units, from the top left.
struct ArtBox {
  double x = 0, y = 0, width = 0, height = 0;
};

// What an SVG file says about the sprites in it.
struct Drawing {
  struct Part {
    // The group that holds it in a sheet; empty for the whole drawing.
    std::string id;
    int line = 1;
    // Empty for the centre.
    std::vector<double> pivot;
    std::vector<double> slice;
  };

  // Throws ArtError.
  static Drawing Parse(const std::string& svg);

  ArtBox viewBox;
  double density = 1;
  std::vector<Part> parts;
};

struct ArtError : std::runtime_error {
  ArtError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

  int line;
};
