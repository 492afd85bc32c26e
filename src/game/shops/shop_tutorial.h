#pragma once

#include <string_view>

// The shops' share of the opening tutorial, in which the player buys a duster.
namespace ShopTutorial {

// Until the first visit to town is over.
bool IsPending();
void Begin();
// These two do nothing once it is over.
void OnItemTapped(std::string_view itemName);
void OnItemBought();

}  // namespace ShopTutorial
