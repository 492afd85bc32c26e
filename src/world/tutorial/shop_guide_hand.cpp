#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

// Leads the player through the tutorial's purchase: to the item on the shelf, then to the button that buys
// it, and back to the shopkeeper if they close the shop. The shop is a loaded popup, so its parts go by name.
class ShopGuideHand : public Component {
 public:
  static void Describe(Type<ShopGuideHand>& type) {
    using Self = ShopGuideHand;
    type.Field("popups", &Self::popups).Field("hand", &Self::hand).Field("streetHand", &Self::streetHand);
    type.Field("item", &Self::item)
        .Field("portraitName", &Self::portraitName)
        .Field("buyName", &Self::buyName);
  }

  void OnDisable() override {
    if (hand) hand->SetActive(false);
  }

  void OnAfterUpdate() override {
    const Node* target = NextTap();
    hand->SetActive(target != nullptr);
    streetHand->SetActive(target == nullptr);
    if (target) hand->SetPosition(target->ToWorld(Vec3(target->Get<UiRect>()->LocalRect().Centre(), 0)));
  }

 private:
  // Null while the shop is closed.
  const Node* NextTap() const {
    const Node* onShelf = nullptr;
    bool chosen = false;
    for (const Image* image : popups->GetAllInChildren<Image>()) {
      const Node& node = image->GetNode();
      if (chosen && node.Name() == buyName) return &node;
      if (image->GetSprite() != item) continue;
      if (node.Name() == portraitName)
        chosen = true;
      else if (!onShelf)
        onShelf = &node;
    }
    return onShelf;
  }

  Handle<Node> popups;
  Handle<Node> hand;
  Handle<Node> streetHand;
  Sprite item;
  // The picture of whatever has been chosen, and the button after it.
  std::string portraitName;
  std::string buyName;
};
REGISTER_TYPE(ShopGuideHand);
