// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the main window the way a user does: clicks, typing, picking from the size list,
// all answered by a FakePlatform. Controls are found by their names.
#include "app/frmLMaker.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

struct WindowDriver {
  FakePlatform fake;
  frmLMaker window{fake};

  template <class W>
  W* get(const char* name) {
    W* w = window.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void click(const char* name) { get<QAbstractButton>(name)->click(); }
  void trigger(const char* name) { get<QAction>(name)->trigger(); }
  void type(const char* name, const QString& text) { get<QLineEdit>(name)->setText(text); }
  QString text(const char* name) { return get<QLineEdit>(name)->text(); }
  bool checked(const char* name) { return get<QAbstractButton>(name)->isChecked(); }
  bool shown(const char* name) { return get<QWidget>(name)->isVisible(); }
  bool enabled(const char* name) { return get<QWidget>(name)->isEnabled(); }
  void pickEnvelopeSize(int index) {
    auto* combo = get<QComboBox>("cboLMEnvelope");
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
};
