#pragma once

#include <optional>

#include "engine/data/enum_info.h"
#include "engine/data/resources.h"
#include "engine/render/sprite.h"

class Character;

namespace Quenlow::NarrativeEngine {

// Which of an actor's parts a configuration changes, and in what respect.
enum class BodyConfigMask {
  Hair = 1,
  Skin = 2,
  Cloth = 4,
  SkinMovable = 8,
  HairColor = 16,
  Sprite = 32,
  SkinSprite = 64,
  HairWithoutColor = 128,
  LayeredCloth = 256,
  ClothLayeredPositionOnly = 512,
  ClothLayeredSpriteOnly = 1024,
  ClothLayeredSortingOnly = 2048,
};
DESCRIBE_ENUM(BodyConfigMask, Hair, Skin, Cloth, SkinMovable, HairColor, Sprite, SkinSprite, HairWithoutColor,
              LayeredCloth, ClothLayeredPositionOnly, ClothLayeredSpriteOnly, ClothLayeredSortingOnly);

struct SerializableColor {
  static void Describe(Type<SerializableColor>& type);
  Color ToColor() const { return {R, G, B, A}; }

  float R = 1, G = 1, B = 1, A = 1;
};

// A further sprite hung on a part. Its position and rotation are the world's, not the part's.
struct VisualConfigurationExtraObject {
  static void Describe(Type<VisualConfigurationExtraObject>& type);

  Sprite sprite;
  int sortingOrder = 0;
  Vec3 positionOffSet{0};
  Vec3 rotationOffset{0};
  Vec3 localScale{1};
  SerializableColor color;
};

// The change to one part.
struct VisualConfigurationChunkData {
  static void Describe(Type<VisualConfigurationChunkData>& type);

  std::string targetObjectName;
  Sprite sprite;
  SerializableColor color;
  bool enabled = true;
  int sortingOrder = 0;
  Vec3 positionOffSet{0};
  Vec3 rotationOffset{0};
  std::vector<VisualConfigurationExtraObject> extraObjects;
};

// An outfit, a hair style or a colour.
struct VisualConfigurationData {
  static void Describe(Type<VisualConfigurationData>& type);
  VisualConfigurationData() = default;
  VisualConfigurationData(int id, std::string name, std::vector<VisualConfigurationChunkData> chunks)
      : id(id), configurationName(std::move(name)), configurationChunks(std::move(chunks)) {}

  bool Has(BodyConfigMask flag) const { return (static_cast<int>(influence) & static_cast<int>(flag)) != 0; }

  int id = 0;
  BodyConfigMask influence{};
  std::string configurationName;
  std::vector<VisualConfigurationChunkData> configurationChunks;
};

// All that one character can wear.
struct ActorVisualConfiguration : Record {
  static void Describe(Type<ActorVisualConfiguration>& type);

  std::string characterName;
  Handle<Character> character;
  std::vector<VisualConfigurationData> configurations;
};

// Pairs a configuration with the shop product that grants it, by that product's id.
struct ProductVisualConfiguration {
  int configId = -1;
  std::optional<int> product;
};

// Finds a character's configurations. Where two records claim one, the first wins.
class ActorConfigurationHelper {
 public:
  static constexpr std::string_view kRoute = "ActorConfigurations/";
  static constexpr std::string_view kDirectory = "Resources/";

  // Indexes the folder afresh. The first lookup of a run does so by itself.
  static void Init();
  static ActorVisualConfiguration* GetConfigurationForActor(const std::string& actorName);
  static ActorVisualConfiguration* GetConfigurationForActor(const Character* character);
};

}  // namespace Quenlow::NarrativeEngine
