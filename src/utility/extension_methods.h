#pragma once

#include <memory>
#include <string>

class Node;

// Small helpers for names and nodes.
namespace Vadu_Framework::ExtensionMethods {

// "ShellFarm" gives "Shell Farm".
std::string SplitByCapital(std::string_view value);
// "myValue2Go" gives "My Value 2 Go". The first two characters are never parted.
std::string ToTitleCase(std::string_view value);
// "ShellFarm" gives "shellFarm".
std::string ToCamelCase(std::string_view value);
// The title case in small letters, with one more space before each digit.
std::string ToTitleLowerCase(std::string_view value);
// "shell farm" gives "ShellFarm".
std::string ToPascalCase(std::string_view value);

// T must be the object's exact class.
template <class T>
std::unique_ptr<T> CloneObject(const T* object) {
  return object ? std::make_unique<T>(*object) : nullptr;
}

// To the origin of the world, or of the parent; unturned, and with a local scale of 1.
void GlobalReset(Node& node);
void LocalReset(Node& node);

}  // namespace Vadu_Framework::ExtensionMethods
