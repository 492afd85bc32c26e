/*
 * Decides sign-in requests from settings instead of a real service, and keeps the outcome in the
 * run's state.
 */
#include "platform/sign_in.h"

#include "platform/run_state.h"
#include "platform/settings.h"
#include "platform/standins/service_log.h"

namespace {

struct LocalUser {
  bool signedIn = false;
};

}  // namespace

bool SignIn::IsAvailable() { return Settings::GetBool("signIn.available", true); }

bool SignIn::IsSignedIn() { return RunState<LocalUser>().signedIn; }

void SignIn::Request(const std::function<void(bool)>& done) {
  const bool succeeded = IsAvailable() && Settings::GetBool("signIn.succeeds", true);
  // Stored before done runs, so a callback that asks IsSignedIn gets the new outcome.
  RunState<LocalUser>().signedIn = succeeded;
  ServiceLog::Record("signIn", "Request", {{"succeeded", succeeded}});
  done(succeeded);
}
