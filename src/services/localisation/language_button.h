#pragma once

#include "engine/ui/image.h"

// Selects a language, and shows by its flag's colour whether that language is the selected one.
class LanguageButton : public Component {
 public:
  static void Describe(Type<LanguageButton>& type);

  void OnTap();
  void DrawLanguage();
  void OnLocalize() { DrawLanguage(); }

  void OnEnable() override { DrawLanguage(); }
  void OnFirstFrame() override;

 private:
  std::string language;
  // The image on this node unless another is named.
  Handle<Image> flag;
  Color notActive;
  Color isActive;
};
