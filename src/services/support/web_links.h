#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/settings.h"

// Opens its page in the browser: the maker's home page, unless it is given another.
class GoToWeb : public Component {
 public:
  static void Describe(Type<GoToWeb>& type);

  void OpenWebPage() const;
  void SetWebLink(std::string value) { webpage = std::move(value); }

 private:
  std::string webpage = Settings::GetString("support.homePage");
};

// Opens whichever page the call names.
class GoToWebsite : public Component {
 public:
  static void Describe(Type<GoToWebsite>& type);

  void Go_to_website(const std::string& url) const;
};
