#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/resources.h"

namespace Vadu_Framework {

// What may stand between a name and its number: a blank only, or any white space.
enum class SuffixGap { Blank, AnySpace };

// The 3 of the first "Box (3)" anywhere in the text for the name Box, which is taken literally; none when
// there is none. A number too large for an int is no suffix.
std::optional<int> NumberedSuffix(std::string_view text, std::string_view name, SuffixGap gap);

// The base of the records that tell an authoring tool how to make a kind of asset.
class AssetCreationInfo : public Record {
 protected:
  AssetCreationInfo() = default;
};

// The name and id of an asset that is about to be made.
class AssetCreationArgs {
 public:
  static void Describe(Type<AssetCreationArgs>& type);

  AssetCreationArgs() = default;
  AssetCreationArgs(std::string name, int id) : name(std::move(name)), id(id) {}

  int ID() const { return id; }
  void SetID(int value) { id = std::max(value, 1); }
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  Handle<AssetCreationInfo> CreationInfo() const { return creationInfo; }
  void SetCreationInfo(Handle<AssetCreationInfo> value) { creationInfo = value; }

  // Sets the name apart from those: "Box" among "Box" and "Box (3)" becomes "Box (4)".
  void ValidateName(const std::vector<std::string>& names);

 private:
  std::string name;
  int id = 0;
  Handle<AssetCreationInfo> creationInfo;
};

}  // namespace Vadu_Framework
