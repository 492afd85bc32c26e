#pragma once

#include "flowchart/dialogs/say_dialog.h"

// Put on a say dialog, it is shown each line's finished text first, so that it can set the pace for it.
class DialogPacingConfigurator : public Component {
 public:
  void OnWake() override;
  virtual void ConfigurePacing(const std::string& finalText) = 0;

 protected:
  Handle<SayDialog> dialog;
  Handle<DialogInput> dialogInput;
  Handle<Writer> writer;
};
