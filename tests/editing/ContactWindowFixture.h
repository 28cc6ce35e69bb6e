#pragma once
// The main window over a real contact file in a temporary folder, driven through the
// scripted platform, with the contact windows opened from its buttons. Including files
// bring in ui_frmLMaker.h first (the forms' headers are generated per test source).
#include "app/frmLMaker.h"
#include "contacts/ContactFiles.h"
#include "editing/ContactFieldWidgets.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ContactWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("ZENTROVA_HOME", home.path().toUtf8());
    main = std::make_unique<frmLMaker>(fake);
    QApplication::setActiveWindow(main.get());
    QApplication::processEvents();
  }

  void TearDown() override { qunsetenv("ZENTROVA_HOME"); }

  // Writes the file and opens it with File > Open (reminder items from record 1, or both
  // disabled when the file is empty).
  void openFile(const QByteArray& bytes = {}) {
    writeBytes(path, bytes);
    fake.answerFile(path);
    main->ui->mnuFileOpen->trigger();
    ASSERT_TRUE(main->session().isOpen());
    fake.messages.clear();
    fake.events.clear();
  }

  // A file of contacts written the way the program writes them.
  static QByteArray contacts(std::initializer_list<std::pair<QString, QString>> names) {
    QByteArray bytes;
    for (const auto& [first, last] : names) bytes += recordBytes(first, last);
    return bytes;
  }

  QByteArray bytes() const { return fileBytes(path); }

  // Lets a closed window finish closing (its deletion is posted).
  static void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <class W>
  W* window() {
    return main->findChild<W*>(QString(), Qt::FindDirectChildrenOnly);
  }

  static void activate(QWidget* w) {
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
  }

  QTemporaryDir home, dir;
  QString path = dir.filePath("Friends.DAT");
  FakePlatform fake;
  std::unique_ptr<frmLMaker> main;
};
