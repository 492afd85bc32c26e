/*
 * Gives each .ogg under sound/ and each .ogv under film/ a declared name made from its path.
 */
#include "cook/sources.h"

namespace {

void DeclareFiles(Sources& sources, const std::string& category, std::string_view extension) {
  const std::string folder = category + "/";
  // The cut leaves 17 - 6 - 4 = 7 characters of sound/sfx/tap.ogg.
  for (const std::string& file : sources.FilesIn(folder, extension))
    sources.names.Declare(category,
                          file.substr(folder.size(), file.size() - folder.size() - extension.size()));
}

// sound/sfx/tap.ogg is the sound "sfx/tap", and film/tide.ogv the film "tide".
void DeclareMedia(Sources& sources) {
  DeclareFiles(sources, "sound", ".ogg");
  DeclareFiles(sources, "film", ".ogv");
}
REGISTER_COOK_STEP(DeclareMedia);

}  // namespace
