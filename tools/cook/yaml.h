#pragma once

#include <string>
#include <vector>

#include "cook/source_value.h"

// Every document in the text, of which there is at least one unless the text is malformed.
std::vector<SourceValue> ParseYaml(const std::string& text, const Origin& file, Problems& problems);

// One document as it stands. Throws if it is malformed.
Json ParseYaml(const std::string& text);
