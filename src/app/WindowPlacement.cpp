#include "app/WindowPlacement.h"

#include <QSettings>

void saveMainWindowPlacement(QSettings& settings, const QRect& frame, bool minimized) {
  if (minimized) return;
  settings.beginGroup("Settings");
  settings.setValue("MainLeft", frame.x());
  settings.setValue("MainTop", frame.y());
  settings.setValue("MainWidth", frame.width());
  settings.setValue("MainHeight", frame.height());
  settings.endGroup();
  settings.sync();
}
