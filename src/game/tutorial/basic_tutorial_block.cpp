/*
 * Ties a tutorial step to a button: triggering the step shows the listed objects, and finishing it
 * hides them.
 */
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "narrative/tutorial/tutorial_block.h"
#include "narrative/tutorial/tutorial_block_base.h"

// The simplest tutorial step: it shows some things until its button is pressed.
class BasicTutorialBlock : public TutorialBlockBase {
 public:
  static void Describe(Type<BasicTutorialBlock>& type) {
    type.Base<TutorialBlockBase>();
    type.Field("okButton", &BasicTutorialBlock::okButton)
        .Field("objectsToShow", &BasicTutorialBlock::objectsToShow);
    type.Operation("OnOkButtonPress", &BasicTutorialBlock::OnOkButtonPress);
  }

  void OnWake() override {
    TutorialBlockBase::OnWake();
    // The button is optional. OnOkButtonPress is also registered as an operation, so a step
    // without a button can still be ended through it.
    if (okButton) okButton->onClick.Add(this, &BasicTutorialBlock::OnOkButtonPress);
  }

  void OnOkButtonPress() {
    // The press only finishes the step and hides nothing itself; that is left to OnFinish. Without
    // a block the press does nothing.
    if (TutorialBlock* step = Block()) step->Finish(false);
  }

  void OnTrigger() override {
    TutorialBlockBase::OnTrigger();
    Show(true);
  }

  void OnFinish() override {
    TutorialBlockBase::OnFinish();
    Show(false);
  }

 private:
  void Show(bool shown) {
    // Empty entries in the list are skipped.
    for (const auto& object : objectsToShow)
      if (object) object->SetActive(shown);
  }

  Handle<Button> okButton;
  std::vector<Handle<Node>> objectsToShow;
};
REGISTER_TYPE(BasicTutorialBlock);
