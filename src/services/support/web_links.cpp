/*
 * Both components pass an address to the desktop to open: GoToWeb keeps one, which SetWebLink can
 * replace, while GoToWebsite is given it with each call.
 */
#include "services/support/web_links.h"

#include "engine/data/describe.h"
#include "platform/desktop.h"

REGISTER_TYPE(GoToWeb);
REGISTER_TYPE(GoToWebsite);

void GoToWeb::Describe(Type<GoToWeb>& type) {
  type.Field("webpage", &GoToWeb::webpage);
  type.Operation("OpenWebPage", &GoToWeb::OpenWebPage).Operation("SetWebLink", &GoToWeb::SetWebLink);
}

void GoToWeb::OpenWebPage() const { Desktop::OpenUrl(webpage); }

void GoToWebsite::Describe(Type<GoToWebsite>& type) {
  type.Operation("Go_to_website", &GoToWebsite::Go_to_website);
}

void GoToWebsite::Go_to_website(const std::string& url) const { Desktop::OpenUrl(url); }
