// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real display, printing where its frame stands ("x y"): "move X Y FILE"
// moves it, prints, opens and closes Add Contact, prints; anything else only prints.
#include "app/frmLMaker.h"
#include "editing/frmNewContact.h"
#include "support/FakePlatform.h"
#include "ui_frmLMaker.h"
#include "ui_frmNewContact.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  FakePlatform fake;
  frmLMaker window(fake);
  // Each step waits for the window manager to finish with the window.
  auto shown = [](QWidget* w) { return w && QTest::qWaitForWindowExposed(w, 3000) && (QTest::qWait(400), true); };
  auto print = [&] {
    std::printf("%d %d\n", window.frameGeometry().x(), window.frameGeometry().y());
    std::fflush(stdout);  // the test reads it even when the program ends abnormally
  };
  if (!shown(&window)) return 3;
  if (a.value(0) == "move" && a.size() == 4) {
    window.move(a[1].toInt(), a[2].toInt());
    QTest::qWait(400);
    print();
    fake.answerFile(a[3]);
    window.ui->mnuFileOpen->trigger();
    window.ui->cmdAddContact->click();
    auto* add = window.findChild<frmNewContact*>();
    if (!shown(add)) return 4;
    add->ui->cmdCancel->click();
    if (!shown(&window)) return 5;
  }
  print();
  window.close();  // the exit writes the placement
  return 0;
}
