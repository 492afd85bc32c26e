#pragma once

#include <string>

#include "engine/data/json.h"

Json ParseYaml(const std::string& text);
