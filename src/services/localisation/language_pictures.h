#pragma once

#include "engine/ui/image.h"

// Shows the picture at the selected language's index, going round the list if it is shorter.
class ImageByLanguage : public Component {
 public:
  static void Describe(Type<ImageByLanguage>& type);
  void OnFirstFrame() override;

 private:
  std::vector<Sprite> sprites;
  Handle<Image> uiImage;
};

// Shows the game's title after a second. Every language has the same one, the first of the list.
class LocalizedTittle : public Component {
 public:
  static void Describe(Type<LocalizedTittle>& type);
  void OnFirstFrame() override;

 private:
  void Show();

  Handle<Image> picture;
  std::vector<Sprite> Tittles;
};
