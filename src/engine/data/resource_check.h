#pragma once

#include <span>
#include <string>

#include "engine/data/json.h"

// A value inside a resource document. The cook knows which file and line it came from.
struct Place {
  std::string document;
  const Json* value = nullptr;
};

// Where loading reports while the cook checks the resources. Names are compared once everything is loaded, by
// category: "resource", "sprite", "sound", "text key", and whatever else a layer declares.
class ResourceCheck {
 public:
  virtual ~ResourceCheck() = default;
  virtual void Problem(const Place& place, const std::string& message) = 0;
  virtual void Declare(std::string_view category, std::string_view name) = 0;
  virtual void Expect(const Place& place, std::string_view category, std::string_view name) = 0;
};

// What a type's Check hook is given: the check, fixed on that object's place.
class Checker {
 public:
  Checker(ResourceCheck& check, Place place) : check(check), place(std::move(place)) {}

  void Problem(const std::string& message) { check.Problem(place, message); }
  void Declare(std::string_view category, std::string_view name) { check.Declare(category, name); }
  void Expect(std::string_view category, std::string_view name) { check.Expect(place, category, name); }

 private:
  ResourceCheck& check;
  Place place;
};

// `unknown field "colr"; did you mean "color"?`
std::string UnknownName(std::string_view what, std::string_view name, std::span<const std::string> known);
