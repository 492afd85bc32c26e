/*
 * Works out which atlas pages each document can need, through the sprites it names and the
 * templates it names in turn. The index gives the page of each sprite. All documents are then
 * converted and searched in parallel, each into a slot of its own, and a walk from every document
 * joins the pages of what it reaches.
 */
#include "cook/art_reach.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <sstream>

#include "cook/output_folder.h"
#include "cook/parallel.h"
#include "cook/sources.h"
#include "platform/files.h"

namespace {

struct Named {
  std::set<std::string> pages, templates;
};

// Every string in the document that is a sprite or another template: names are compared whole, so a text
// that happens to spell one costs no more than an extra page.
void Gather(const Json& json, const std::map<std::string, std::string, std::less<>>& pageOf,
            const std::set<std::string, std::less<>>& templates, Named& named) {
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    if (const auto page = pageOf.find(text); page != pageOf.end()) named.pages.insert(page->second);
    if (templates.contains(text)) named.templates.insert(text);
  }
  // Going through an object gives its values, so a key that spells a sprite does not count.
  if (json.is_structured())
    for (const Json& inner : json) Gather(inner, pageOf, templates, named);
}

}  // namespace

void CookArtReach(const Sources& sources, OutputFolder& output) {
  std::map<std::string, std::string, std::less<>> pageOf;
  // A missing index reads as empty, and then no document has any pages.
  std::istringstream index(Files::Read(output.Path() / "atlas/index.txt").value_or(""));
  for (std::string sprite, page, rest; index >> sprite >> page && std::getline(index, rest);)
    pageOf[sprite] = page;

  std::vector<std::pair<const std::string*, Json>> documents;
  // All slots are made before the parallel part, so that no task moves another's.
  for (const auto& [path, document] : sources.documents) documents.emplace_back(&path, Json());
  InParallel(documents.size(),
             [&](size_t i) { documents[i].second = sources.documents.at(*documents[i].first).ToJson(); });
  std::set<std::string, std::less<>> templates;
  // A document with a "record" at its top is left out, so the walk does not enter it from
  // elsewhere, though it still gets a line of its own. The set must be complete before Gather
  // looks names up in it.
  for (const auto& [path, json] : documents)
    if (!json.is_object() || !json.contains("record")) templates.insert(*path);

  std::vector<Named> named(documents.size());
  InParallel(documents.size(), [&](size_t i) { Gather(documents[i].second, pageOf, templates, named[i]); });
  // Points into `named` and views the paths in the sources, so neither may change from here on.
  std::map<std::string_view, const Named*> byPath;
  for (size_t i = 0; i < documents.size(); ++i) byPath[*documents[i].first] = &named[i];

  std::string lines;
  for (size_t i = 0; i < documents.size(); ++i) {
    std::set<std::string> pages;
    // Each template is entered once, so two that name each other do not go round for ever.
    std::set<std::string_view> seen{*documents[i].first};
    std::vector<const Named*> open{&named[i]};
    while (!open.empty()) {
      const Named& next = *open.back();
      open.pop_back();
      pages.insert(next.pages.begin(), next.pages.end());
      // The lookup cannot miss, since template names are themselves paths of documents.
      for (const std::string& inner : next.templates)
        if (seen.insert(inner).second) open.push_back(byPath.at(inner));
    }
    // The set sorts the pages and drops repeats; a document that reaches none gets no line.
    if (!pages.empty()) lines += fmt::format("{} {}\n", *documents[i].first, fmt::join(pages, " "));
  }
  output.Write("atlas/reach.txt", lines);
}
