#pragma once

#include "flowchart/dialogs/menu_dialog.h"

class Canvas;

// The island's own menu dialog, which knows its canvas.
class VeskMenuDialog : public MenuDialog {
 public:
  static void Describe(Type<VeskMenuDialog>& type);

  // Makes a command's own dialog, or else the registry's of that name, the one in use, and gives it the main
  // camera. With neither, the one in use stays. Null when there is no menu dialog at all.
  static MenuDialog* Prepare(const Handle<MenuDialog>& own, const std::string& name);

  ::Canvas* Canvas() const;
  void OnWake() override;

 private:
  Handle<::Canvas> canvas;
};
