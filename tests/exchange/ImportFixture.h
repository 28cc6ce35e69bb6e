// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A contact session over a real file in a temporary folder, an import file beside it, and
// the scripted platform.
#include "contacts/BirthdayCheck.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class ImportFixture : public ::testing::Test {
 protected:
  // Opens the data file (created empty when missing) as File > Open does, reminders as its
  // first record says (both items off for an empty file: reminders on).
  void openData(const QByteArray& bytes = {}) {
    writeBytes(dataPath, bytes);
    auto file = ContactFile::open(dataPath);
    const ReminderItems items = birthdays::reminderItemsOf(*file);
    session.adopt(std::move(file), dataPath, "Friends", items.onEnabled, items.offEnabled);
  }
  QString input(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    writeBytes(path, bytes);
    return path;
  }
  QByteArray data() const { return fileBytes(dataPath); }
  int records() const { return int(data().size() / kRecordLength); }
  ContactFields fieldsOf(int n) const { return ContactRecord::fromBytes(recordOf(data(), n)).fields(); }

  QTemporaryDir dir;
  QString dataPath = dir.filePath("Friends.DAT");
  ContactSession session;
  FakePlatform fake;
};
