// The developer scene "Cast": one character alone, bigger, so that a portrait of it shows no neighbour.

#include <string_view>

#include "engine/data/describe.h"

namespace {

class CastSolo : public Component {
 public:
  static void Describe(Type<CastSolo>& type) {
    type.Field("stand", &CastSolo::stand).Field("scale", &CastSolo::scale);
    type.Operation("Solo", &CastSolo::Solo);
  }

  // Hides everyone else; a name that matches nobody hides all.
  void Solo(std::string_view name) {
    for (Node* child : GetNode().Children()) {
      const bool chosen = child->Name() == name;
      child->SetActive(chosen);
      if (!chosen) continue;
      child->SetLocalPosition(stand);
      child->SetLocalScale({scale, scale, scale});
    }
  }

 private:
  Vec3 stand{};
  float scale = 1;
};

}  // namespace

REGISTER_TYPE(CastSolo);
