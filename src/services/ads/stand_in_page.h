#pragma once

#include <optional>

#include "engine/core/component.h"

// Shows a page for as long as a stand-in has one open. A phone would suspend the game under it, so game time
// stands still meanwhile, and Back closes the page and nothing else.
class StandInPage : public Component {
 public:
  static void Describe(Type<StandInPage>& type);

  void Close();

  // After the updates, so that no popup hears the Back that closed the page.
  void OnAfterUpdate() override;
  void OnDisable() override { LetGameGo(); }

 protected:
  virtual bool IsOpen() const = 0;
  virtual void TellClosed() = 0;
  // Each frame while it is open.
  virtual void Refresh() = 0;

 private:
  struct Suspended {
    float timeScale;
    bool allowBack;
  };

  void SuspendGame();
  void LetGameGo();

  Handle<Node> page;
  std::optional<Suspended> suspended;
};
