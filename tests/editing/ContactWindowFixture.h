// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window over a real contact file in a temporary folder, driven through the
// scripted platform, with the contact windows opened from its buttons. Including files
// bring in ui_frmLMaker.h first (the forms' headers are generated per test source).
#include "support/ContactFiles.h"
#include "editing/ContactFieldWidgets.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

class ContactWindowFixture : public MainWindowFixture {
 protected:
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

  // The window `action` (a button's click or a menu command of the main window) opens, made
  // the active window as the user finds it; null when none opened.
  template <class W, class Action>
  W* openWith(Action action) {
    action();
    W* w = window<W>();
    if (w) activate(w);
    return w;
  }

  // What both contact windows show of their sixteen fields: each caption beside its box,
  // the hints, Tab walking the fields in order, and buttons wide enough for their captions.
  static void expectFieldForm(QWidget* w, ContactFieldWidgets& fields, const QString& notesHint) {
    for (int f = 0; f < kContactFieldCount; ++f) {
      QLineEdit* box = fields.at(f);
      const QLabel* label = w->findChild<QLabel*>("lbl" + box->objectName().mid(3));
      ASSERT_TRUE(label) << box->objectName().toStdString();
      EXPECT_EQ(label->text(), kContactFieldTable[f].caption);
      const QRect l(label->mapTo(w, QPoint(0, 0)), label->size()), b(box->mapTo(w, QPoint(0, 0)), box->size());
      EXPECT_LE(l.right(), b.left()) << kContactFieldTable[f].caption;
      EXPECT_NEAR(l.center().y(), b.center().y(), 2) << kContactFieldTable[f].caption;
      EXPECT_GE(l.width(), label->fontMetrics().horizontalAdvance(label->text())) << kContactFieldTable[f].caption;
      // A box takes whatever is typed (the birthdate keeps the shape of a date).
      if (f != Birthdate) {
        EXPECT_EQ(box->maxLength(), QLineEdit().maxLength()) << kContactFieldTable[f].caption;
      }
    }
    EXPECT_EQ(fields.at(FStreet)->toolTip(), "For help in finding address, click 'People Finder'");
    EXPECT_EQ(fields.at(Zip)->toolTip(), "For help in finding Zip Code, click 'Zip Code Finder'");
    EXPECT_EQ(fields.at(Category)->toolTip(),
              "Enter one or more categories, separated by a semicolon, to include this contact in subset(s).  "
              "Example: Christmas;Golf;Customers");
    EXPECT_EQ(fields.at(Notes)->toolTip(), notesHint);

    fields.at(FName)->setFocus();
    for (int f = 1; f < kContactFieldCount; ++f) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), fields.at(f)) << "Tab to " << kContactFieldTable[f].caption;
    }

    for (const QPushButton* b : w->findChildren<QPushButton*>()) {
      // The small arrow and "?" buttons are drawn narrow on purpose; the others get their
      // full width, not squeezed down to their bare captions.
      const bool narrow = b->maximumWidth() < QWIDGETSIZE_MAX;
      const int needed = narrow ? b->fontMetrics().horizontalAdvance(b->text()) + 8 : b->sizeHint().width();
      EXPECT_GE(b->width(), needed) << b->objectName().toStdString();
    }
  }

  QTemporaryDir dir;
  QString path = dir.filePath("Friends.DAT");
};
