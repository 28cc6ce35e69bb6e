/*
 * Shows the main window again after a secondary window closes, gathering its state first, with the
 * cursor in its first typed line.
 */
#include "editing/MainWindowReturn.h"

#include "app/frmLMaker.h"

void returnToMainWindow(frmLMaker& main) {
  main.gather();
  main.show();
  main.activateWindow();
  main.state().focus = "txtLMLine1";
  main.render();
}
