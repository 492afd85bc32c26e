/*
 * Works out, for each scene in the order, which documents its loading will want, and writes them
 * as one line per scene. The scene and its extras are the roots; from each root a breadth-first
 * walk follows the strings that name records. All documents are turned into JSON once at the
 * start, as the walks look the same ones up again and again.
 */
#include "cook/document_reach.h"

#include <fmt/format.h>

#include <deque>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "cook/output_folder.h"
#include "cook/sources.h"

namespace {

constexpr std::string_view kOrder = "Scenes/Order";

// Any string value that equals the path of a document with a `record` key counts as a reference,
// wherever it stands. Object keys are not looked at, and a name may be added twice; the caller
// drops repeats.
void GatherRecords(const Json& json, const std::map<std::string, Json, std::less<>>& documents,
                   std::vector<std::string>& named) {
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    if (const auto found = documents.find(text); found != documents.end() && found->second.contains("record"))
      named.push_back(text);
  }
  if (json.is_structured())
    for (const Json& inner : json) GatherRecords(inner, documents, named);
}

}  // namespace

void CookDocumentReach(const Sources& sources, OutputFolder& output) {
  const auto order = sources.documents.find(std::string(kOrder));
  if (order == sources.documents.end()) return;
  std::map<std::string, Json, std::less<>> documents;
  for (const auto& [path, document] : sources.documents) documents.emplace(path, document.ToJson());
  const Json& orderJson = documents.at(std::string(kOrder));
  const Json extras = orderJson.value("readAhead", Json::object());

  std::string lines;
  for (const Json& name : orderJson.value("scenes", Json::array())) {
    const std::string scene = "Scenes/" + name.get<std::string>();
    // A scene that is listed but has no document is passed over, while an extra that names nothing
    // stops the cook.
    if (!documents.contains(scene)) continue;
    std::vector<std::string> roots{scene};
    for (const Json& extra : extras.value(name.get<std::string>(), Json::array())) {
      const std::string wanted = extra.get<std::string>();
      const std::vector<std::string> inFolder = sources.DocumentsIn(wanted + "/");
      if (documents.contains(wanted))
        roots.push_back(wanted);
      else if (!inFolder.empty())
        roots.insert(roots.end(), inFolder.begin(), inFolder.end());
      else
        throw std::runtime_error(
            fmt::format("{} reads ahead {}, which is no document or folder", kOrder, wanted));
    }
    // Each root with what it reaches before the next, which is the order the game loads them in.
    std::vector<std::string> line;
    // Shared by all roots of the scene, so a document is listed once, under the first root that
    // reaches it.
    std::set<std::string, std::less<>> seen;
    for (const std::string& root : roots) {
      std::deque<std::string> open;
      if (seen.insert(root).second) open.push_back(root);
      while (!open.empty()) {
        line.push_back(open.front());
        open.pop_front();
        std::vector<std::string> named;
        GatherRecords(documents.at(line.back()), documents, named);
        for (std::string& record : named)
          if (seen.insert(record).second) open.push_back(std::move(record));
      }
    }
    // The walk starts with the scene itself, so a line of one means nothing else to read ahead.
    // Otherwise the scene is written twice, as the line's key and as its first document.
    if (line.size() > 1) lines += fmt::format("{} {}\n", scene, fmt::join(line, " "));
  }
  output.Write("read_ahead.txt", lines);
}
