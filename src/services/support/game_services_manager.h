#pragma once

#include "engine/core/component.h"

// Signs the player in to the platform's game services. Nothing does so until InitServices is called.
class GameServicesManager : public Component {
 public:
  static void Describe(Type<GameServicesManager>& type);

  // Asks the platform each time.
  static bool isAuthenticated();

  void InitServices();
  void Login();

 private:
  void OnAnswer(bool succeeded);

  bool _isAuthenticated = false;
};
