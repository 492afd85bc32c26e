#pragma once

#include <string>

#include "game/startup/splash_loader_base.h"
#include "services/privacy/ccpa.h"

class Animator;
class TextView;

namespace Quenlow {

// The splash that asks for consent and age when they are due, shows a tip, and waits for a tap.
class SplashSceneLoaderWithSuggestions : public SplashLoaderBase {
 public:
  static constexpr std::string_view ageDesignationPref = PrivacyKeys::kBirthYear;

  static void Describe(Type<SplashSceneLoaderWithSuggestions>& type);
  static SplashSceneLoaderWithSuggestions* Instance();

  void OnWake() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

  Handle<Node> ageGate;
  Handle<Node> suggestionBox;
  Handle<Animator> suggestionBoxAnimator;
  Handle<TextView> loadingText;
  Handle<Node> GDPR;
  bool hasTapped = false;

 private:
  Routine GameLoadRoutine() final;
  Routine ReadQuestionsAhead();
  Routine AskConsent(std::string userType);
  Routine AskAge(std::string userType);
  Routine WaitForTap();
};

}  // namespace Quenlow
