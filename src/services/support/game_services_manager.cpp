/*
 * Signs the player in on request. InitServices leads to Login, which either finds the player
 * signed in or asks the platform and leaves the outcome to OnAnswer.
 */
#include "services/support/game_services_manager.h"

#include "engine/data/describe.h"
#include "platform/log.h"
#include "platform/sign_in.h"

REGISTER_TYPE(GameServicesManager);

void GameServicesManager::Describe(Type<GameServicesManager>& type) {
  type.Operation("InitServices", &GameServicesManager::InitServices);
  type.Operation("Login", &GameServicesManager::Login);
}

bool GameServicesManager::isAuthenticated() { return SignIn::IsSignedIn(); }

void GameServicesManager::InitServices() {
  Log::Debug("Starting the game services");
  Login();
}

void GameServicesManager::Login() {
  if (SignIn::IsAvailable()) _isAuthenticated = isAuthenticated();
  if (isAuthenticated()) {
    _isAuthenticated = true;
  } else {
    SignIn::Request(Callback<void(bool)>(this, &GameServicesManager::OnAnswer));
  }
}

void GameServicesManager::OnAnswer(bool succeeded) {
  // A refusal changes no flag and is just logged; calling Login again makes a new request.
  if (succeeded) {
    _isAuthenticated = true;
  } else {
    Log::Info("Signing in to the game services failed.");
  }
}
