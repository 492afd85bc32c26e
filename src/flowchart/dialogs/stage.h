#pragma once

#include <map>
#include <optional>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

class Character;
class Image;

// What is left out stays as it was.
struct StageDirection {
  Sprite portrait;
  std::string place;
  std::optional<bool> facesLeft;
  bool hide = false;
};

// Where a conversation shows its portraits. Each child with an Image is a place, known by its name; the first
// is the default. Portraits are drawn facing right.
class Stage : public Component {
 public:
  bool HasPlace(std::string_view name) const;
  void Direct(const Character& character, const StageDirection& direction);

 private:
  struct Standing {
    Sprite portrait;
    std::string place;
    bool facesLeft = false;
  };

  Image* PlaceOf(const Standing& standing) const;

  std::map<int, Standing> castByInstanceId;
};
