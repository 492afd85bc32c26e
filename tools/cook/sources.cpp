/*
 * Reads the YAML files in parallel, joins their documents into one map, expands `extends`, and
 * moves bases and settings out before the cook steps run on the rest. Steps register themselves
 * while static objects are set up, and a map keyed by name gives their order.
 */
#include "cook/sources.h"

#include "cook/output_folder.h"
#include "cook/parallel.h"
#include "cook/yaml.h"
#include "platform/files.h"

namespace {

constexpr std::string_view kYaml = ".yaml";

std::map<std::string, CookStep>& Steps() {
  // Made on the first call, since registrations in other files may run before this file's own
  // statics would exist.
  static std::map<std::string, CookStep> steps;
  return steps;
}

// These folders keep the sources of other tools.
bool IsMedia(const std::string& file) {
  return file.starts_with("art/") || file.starts_with("sound/sources/") || file.starts_with("film/sources/");
}

bool IsSettings(std::string_view path) { return path == "Settings" || path.starts_with("Settings/"); }

void MoveSome(Documents& from, Documents& to, bool (*chosen)(std::string_view path)) {
  for (auto next = from.begin(); next != from.end();) {
    // Steps on before the extraction, which takes the node out from under the iterator.
    const auto document = next++;
    if (chosen(document->first)) to.insert(from.extract(document));
  }
}

}  // namespace

// The parameter has been moved from, hence this->folder, which is ready because it is declared
// before `files`.
Sources::Sources(std::filesystem::path folder) : folder(std::move(folder)), files(FilesUnder(this->folder)) {
  ReadDocuments();
  // What extends a file that could not be read would only add noise.
  if (problems.Any()) return;
  ExpandDocuments(documents, problems);
  // Bases go first, so a base under Settings/ ends up in `bases` and not in `settings`.
  MoveSome(documents, bases, IsBaseOnly);
  MoveSome(documents, settings, IsSettings);
  for (const auto& [name, step] : Steps()) step(*this);
}

void Sources::ReadDocuments() {
  std::vector<std::string> authored = FilesIn("", kYaml);
  std::erase_if(authored, IsMedia);
  // One slot for each file lets the threads store their results without a lock.
  std::vector<std::vector<SourceValue>> parsed(authored.size());
  InParallel(authored.size(),
             [&](size_t i) { parsed[i] = ParseYaml(Read(authored[i]), OriginOf(authored[i]), problems); });
  // Joined in file order once the threads are done, so the order does not depend on their timing.
  for (size_t i = 0; i < authored.size(); ++i)
    AddDocuments(documents, authored[i].substr(0, authored[i].size() - kYaml.size()), std::move(parsed[i]),
                 problems);
}

std::vector<std::string> Sources::FilesIn(std::string_view under, std::string_view ending) const {
  std::vector<std::string> found;
  for (const std::string& file : files)
    if (file.starts_with(under) && file.ends_with(ending)) found.push_back(file);
  return found;
}

std::string Sources::Read(const std::string& file) const {
  std::optional<std::string> text = Files::Read(folder / file);
  if (!text) throw std::runtime_error("Cannot read " + (folder / file).string());
  return std::move(*text);
}

Origin Sources::OriginOf(const std::string& file, int line) const {
  return Origin((folder / file).string(), line);
}

std::vector<std::string> Sources::DocumentsIn(std::string_view under) const {
  std::vector<std::string> paths;
  for (const auto& [path, document] : documents)
    if (path.starts_with(under)) paths.push_back(path);
  return paths;
}

bool RegisterCookStep(std::string name, CookStep step) {
  // False when the name is taken; the step registered first then stays.
  return Steps().emplace(std::move(name), step).second;
}
