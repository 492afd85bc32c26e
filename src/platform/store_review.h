#pragma once

#include <string>

// The store's own review prompt. Here it opens the game's rating page, if there is one.
namespace StoreReview {

void Ask(const std::string& ratingPage);

}  // namespace StoreReview
