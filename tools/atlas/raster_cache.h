#pragma once

#include "atlas/rasterise.h"

// Rasterised sprites as the bytes of a cache file, which only this machine reads.
std::string PackSprites(const std::vector<RasterSprite>& sprites);
// Empty if the bytes are cut short.
std::vector<RasterSprite> UnpackSprites(const std::string& bytes);
