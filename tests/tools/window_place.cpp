// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its child windows on a real display under a window manager. Prints one
// line per fact, frames as "x y width height" in the program's own (scaled) pixels:
//   screen X Y W H                      the available room of the main window's screen
//   main STEP X Y W H [maximized]       the main window's frame after a step
//   child NAME X Y W H over X Y W H     a child window's frame and its parent's
//   grown NAME X Y W H                  a child window's frame after it grew
// "session FILE X Y": opens the contact file (its birthdays window) and Add Contact where the
// window manager put the main window, has the window manager move it to X Y, opens and closes
// every child window, maximizes it, opens the contact windows again, returns it to its ordinary
// state and exits. "start": prints where it starts, exits.
#include "app/QtPlatform.h"
#include "app/frmLMaker.h"
#include "capture/frmLMAbout.h"
#include "editing/frmEdDelViewContact.h"
#include "editing/frmNewContact.h"
#include "exchange/frmLMExport.h"
#include "exchange/frmLMImport.h"
#include "app/frmBirthdays.h"
#include "list/frmViewAll.h"
#include "support/FakePlatform.h"
#include "ui_frmEdDelViewContact.h"
#include "ui_frmLMAbout.h"
#include "ui_frmLMExport.h"
#include "ui_frmLMImport.h"
#include "ui_frmLMaker.h"
#include "ui_frmNewContact.h"
#include "ui_frmViewAll.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <xcb/xcb.h>

namespace {

// Asks the window manager to move a window's frame, as a drag of its title bar does: the
// program only hears of the new place afterwards.
void moveByWindowManager(QWidget& w, QPoint to) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* c = x11->connection();
  const QByteArray name = "_NET_MOVERESIZE_WINDOW";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
  if (!atom) return;
  const double scale = w.devicePixelRatioF();
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = xcb_window_t(w.winId());
  event.type = atom->atom;
  // North-west gravity: the frame's corner; x and y given; sent as a pager would send it.
  event.data.data32[0] = 1 | (1 << 8) | (1 << 9) | (2 << 12);
  event.data.data32[1] = uint32_t(qRound(to.x() * scale));
  event.data.data32[2] = uint32_t(qRound(to.y() * scale));
  free(atom);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(c);
}

// The scripted platform, but with the real print preview window.
struct PreviewPlatform : FakePlatform {
  void printPreview(const std::function<void(PrintDevice&)>& paint, const PageDecorator& decorate) override {
    qt.printPreview(paint, decorate);
  }
  QtPlatform qt;
};

// Waits until the window manager is done with a window: shown, and its frame unchanged for a
// moment.
bool settled(QWidget* w) {
  if (!w || !QTest::qWaitForWindowExposed(w, 5000)) return false;
  QRect last = w->frameGeometry();
  QElapsedTimer still, total;
  still.start();
  total.start();
  while (still.elapsed() < 150 && total.elapsed() < 3000) {
    QTest::qWait(25);
    if (w->frameGeometry() != last) {
      last = w->frameGeometry();
      still.restart();
    }
  }
  return true;
}

// Waits until a hidden window has gone.
void gone(QWidget* w) {
  for (int i = 0; i < 100 && w && w->isVisible(); ++i) QTest::qWait(10);
  QTest::qWait(50);
}

QString rect(const QRect& r) { return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

void say(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);  // the test reads it even when the program ends abnormally
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  PreviewPlatform fake;
  frmLMaker window(fake);
  auto mainAt = [&](const QString& step) {
    say("main " + step + " " + rect(window.frameGeometry()) + (window.isMaximized() ? " maximized" : ""));
  };
  if (!settled(&window)) return 3;
  say("screen " + rect(window.screen()->availableGeometry()));
  if (a.value(0) != "session" || a.size() != 4) {
    mainAt("start");
    window.close();
    return 0;
  }

  mainAt("placed");
  // The contact file has a birthday four days after the scripted today, so opening it shows
  // the birthdays window.
  fake.answerFile(a[1]);
  window.ui->mnuFileOpen->trigger();
  auto* birthdays = window.findChild<frmBirthdays*>();
  if (!settled(birthdays)) return 4;
  say("child birthdays " + rect(birthdays->frameGeometry()) + " over " + rect(window.frameGeometry()));
  birthdays->accept();
  gone(birthdays);

  // Each child window: opened by a command, shown over the main window's last place, closed.
  auto child = [&](const QString& name, const std::function<void()>& open, const std::function<QWidget*()>& find,
                   const std::function<void(QWidget*)>& close) {
    const QRect parent = window.frameGeometry();
    open();
    QWidget* w = find();
    if (!settled(w)) {
      say("child " + name + " missing");
      return;
    }
    say("child " + name + " " + rect(w->frameGeometry()) + " over " + rect(parent));
    close(w);
    gone(w);
    settled(&window);
    mainAt("after-" + name);
  };
  // Where the window manager put it, never moved since: a window system's own choice.
  child("add-contact-placed", [&] { window.ui->cmdAddContact->click(); },
        [&] { return window.findChild<frmNewContact*>(); },
        [](QWidget* w) { static_cast<frmNewContact*>(w)->ui->cmdCancel->click(); });

  moveByWindowManager(window, QPoint(a[2].toInt(), a[3].toInt()));
  settled(&window);
  mainAt("moved");
  auto contactWindows = [&](const QString& suffix) {
    child("add-contact" + suffix, [&] { window.ui->cmdAddContact->click(); },
          [&] { return window.findChild<frmNewContact*>(); },
          [](QWidget* w) { static_cast<frmNewContact*>(w)->ui->cmdCancel->click(); });
    child("contact-information" + suffix, [&] { window.ui->cmdFindContact->click(); },
          [&] { return window.findChild<frmEdDelViewContact*>(); },
          [](QWidget* w) { static_cast<frmEdDelViewContact*>(w)->ui->cmdCancel->click(); });
  };
  contactWindows("");
  child("contact-list", [&] { window.ui->mnuViewAll->trigger(); }, [&] { return window.findChild<frmViewAll*>(); },
        [&](QWidget* w) {
          // Get report widens the list: it must stay on screen.
          static_cast<frmViewAll*>(w)->ui->cmdACGetReport->click();
          settled(w);
          say("grown contact-list " + rect(w->frameGeometry()));
          static_cast<frmViewAll*>(w)->ui->cmdViewAllClose->click();
        });
  child("import", [&] { window.ui->mnuImport->trigger(); }, [&] { return window.findChild<frmLMImport*>(); },
        [](QWidget* w) { static_cast<frmLMImport*>(w)->ui->cmdImpCancel->click(); });
  child("export", [&] { window.ui->mnuExport->trigger(); }, [&] { return window.findChild<frmLMExport*>(); },
        [](QWidget* w) { static_cast<frmLMExport*>(w)->ui->cmdExpCancel->click(); });
  child("about", [&] { window.ui->mnuAbout->trigger(); }, [&] { return window.findChild<frmLMAbout*>(); },
        [](QWidget* w) { static_cast<frmLMAbout*>(w)->ui->cmdOK->click(); });
  // The preview is modal: it is looked at and closed from inside its own loop.
  window.ui->txtLMLine1->setText("Ann Lee");
  fake.answerInput("1");
  window.ui->optLMLabel->click();
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w); preview && preview->isVisible()) {
        settled(preview);
        say("child preview " + rect(preview->frameGeometry()) + " over " + rect(window.frameGeometry()));
        preview->reject();
      }
  });
  window.ui->mnuFilePrintPreview->trigger();

  window.showMaximized();
  settled(&window);
  mainAt("maximized");
  contactWindows("-maximized");
  window.showNormal();
  settled(&window);
  mainAt("normal");
  window.close();  // the exit writes the placement
  return 0;
}
