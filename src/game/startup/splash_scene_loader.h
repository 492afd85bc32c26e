#pragma once

#include "game/startup/splash_loader_base.h"
#include "services/privacy/ccpa.h"

namespace Quenlow {

// The splash that asks nothing and waits for no tap.
class SplashSceneLoader : public SplashLoaderBase {
 public:
  static constexpr std::string_view ageDesignationPref = PrivacyKeys::kBirthYear;

  static void Describe(Type<SplashSceneLoader>& type);
  static SplashSceneLoader* Instance();

  void OnWake() override;

  Handle<Node> ageRequesterHolder;
  Handle<Node> ageRequester;
  Handle<Node> GDPR;

 protected:
  Routine GameLoadRoutine() override;
};

}  // namespace Quenlow
