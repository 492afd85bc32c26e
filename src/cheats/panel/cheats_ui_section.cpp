/*
 * Opens and closes a section by switching its whole node on or off; subclasses may override either
 * step.
 */
#include "cheats/panel/cheats_ui_section.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"

void CheatsUISection::Describe(Type<CheatsUISection>& type) {
  type.Field("name", &CheatsUISection::name).Field("onResultChanged", &CheatsUISection::onResultChanged);
}

void CheatsUISection::Enable() { GetNode().SetActive(true); }

void CheatsUISection::Disable() { GetNode().SetActive(false); }
