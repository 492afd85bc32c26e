#pragma once

#include "game/diary/reveal_modal.h"

class Image;

namespace Quenlow::CentrilizedManager {

// The reveal of an item that the story gives.
class ItemsRUZModal : public RevealModal {
 public:
  static void Describe(Type<ItemsRUZModal>& type);

  void SetItemID(int value);

 private:
  void OnRevealEnded() override;

  Handle<Image> itemPicture;
  Handle<TextView> itemDescription;
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::ItemsRUZModal;
