// SPDX-License-Identifier: GPL-3.0-or-later
// Every button, option and menu of every window has an Alt shortcut of its own, and Alt+C is
// Close wherever a window has a Close button.
#include "ui_frmLMaker.h"
#include "app/frmSettings.h"
#include "capture/frmLMAbout.h"
#include "editing/ContactWindowFixture.h"
#include "editing/frmEdDelViewContact.h"
#include "editing/frmNewContact.h"
#include "exchange/frmLMExport.h"
#include "exchange/frmLMImport.h"
#include "list/frmViewAll.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

class AltShortcuts : public ContactWindowFixture {
 protected:
  // The window's captions without a shortcut, those whose shortcut another one has, and a
  // Close reached by another key.
  static QStringList faults(QWidget* window) {
    QStringList captions;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->text().contains(QRegularExpression("[A-Za-z]"))) captions << b->text();
    if (auto* bar = window->findChild<QMenuBar*>())
      for (QAction* menu : bar->actions()) captions << menu->text();
    captions.removeDuplicates();  // the two Print buttons never show together
    QStringList out;
    QMap<QChar, QString> taken;
    for (const QString& c : captions) {
      const auto m = QRegularExpression("&([A-Za-z0-9])").match(c);
      if (!m.hasMatch()) {
        out << "no shortcut: " + c;
        continue;
      }
      const QChar key = m.captured(1).at(0).toLower();
      if (QString(c).remove(u'&') == "Close" && key != u'c') out << "Close is not Alt+C: " + c;
      if (taken.contains(key)) out << c + " shares " + key + " with " + taken[key];
      taken[key] = c;
    }
    return out;
  }
};

}  // namespace

TEST_F(AltShortcuts, AreUniqueInEveryWindow) {
  openFile(contacts({{"Ann", "Lee"}}));
  EXPECT_EQ(faults(main.get()), QStringList{});
  const auto check = [&](QAction* opens, auto* kind) {
    opens->trigger();
    QWidget* w = window<std::remove_pointer_t<decltype(kind)>>();
    ASSERT_TRUE(w);
    EXPECT_EQ(faults(w), QStringList{}) << w->objectName().toStdString();
    w->close();
    settle();
  };
  check(main->ui->mnuAdd, static_cast<frmNewContact*>(nullptr));
  check(main->ui->mnuFind, static_cast<frmEdDelViewContact*>(nullptr));
  check(main->ui->mnuViewAll, static_cast<frmViewAll*>(nullptr));
  check(main->ui->mnuImport, static_cast<frmLMImport*>(nullptr));
  check(main->ui->mnuExport, static_cast<frmLMExport*>(nullptr));
  check(main->ui->mnuAbout, static_cast<frmLMAbout*>(nullptr));
  check(main->ui->mnuSettings, static_cast<frmSettings*>(nullptr));
}
