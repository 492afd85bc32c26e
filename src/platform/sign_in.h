#pragma once

#include <functional>

// The platform's game services. The settings `signIn.available` and `signIn.succeeds` decide how they answer.
namespace SignIn {

bool IsAvailable();
bool IsSignedIn();
// The answer comes on the main thread.
void Request(const std::function<void(bool succeeded)>& done);

}  // namespace SignIn
