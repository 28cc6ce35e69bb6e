// SPDX-License-Identifier: GPL-3.0-or-later
// The look-up addresses, where the shipped documents are found, and System Info.
#include "capture/AboutText.h"
#include "capture/LookUps.h"
#include "capture/ShippedDocuments.h"
#include "capture/SystemInfo.h"
#include "support/FakePlatform.h"

#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes the file and any missing parent folders; owner read and write are always added, so a file
// is executable only when ExeOwner is passed, as the System Info test needs.
void touch(const QString& path, QFileDevice::Permissions permissions = QFileDevice::ReadOwner) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  f.close();
  f.setPermissions(permissions | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

TEST(LookUps, AddressesAreSettingsWithDefaults) {
  QTemporaryDir dir;
  // `settings` names an ini file in the temporary folder that does not exist yet, so every look-up
  // starts from its built-in default.
  const Settings settings(dir.filePath("z.ini"));
  EXPECT_EQ(capture::lookUpAddress(capture::LookUp::ZipFinder, settings),
            "https://tools.usps.com/zip-code-lookup.htm?byaddress");
  EXPECT_EQ(capture::lookUpAddress(capture::LookUp::PeopleFinder, settings), "https://www.whitepages.com/");
  // A second QSettings on the same file writes the stored addresses; the test expects `settings`
  // to see them on the next look-up without being reopened.
  QSettings stored(dir.filePath("z.ini"), QSettings::IniFormat);
  stored.setValue("Settings/PeopleFinderAddress", "https://people.example.org/find");
  stored.setValue("Settings/ZipFinderAddress", "  ");  // blank: the default again
  EXPECT_EQ(capture::lookUpAddress(capture::LookUp::PeopleFinder, settings), "https://people.example.org/find");
  EXPECT_EQ(capture::lookUpAddress(capture::LookUp::ZipFinder, settings),
            "https://tools.usps.com/zip-code-lookup.htm?byaddress");
}

TEST(ShippedDocuments, FoundBesideTheProgramAndNeverOpenedWhenMissing) {
  QTemporaryDir dir;
  const QString bin = dir.filePath("prefix/bin");
  QDir().mkpath(bin);
  FakePlatform fake;
  // A copy installed on this machine is the one place left to look.
  const QString installed = QStringLiteral(ZENTROVA_DATADIR "/ztvUman.pdf");
  // No document is in the temporary tree yet, so the outcome depends on whether this machine has a
  // copy under ZENTROVA_DATADIR.
  capture::openShippedDocument(capture::kUserManual, fake, bin);
  if (QFileInfo::exists(installed))
    EXPECT_EQ(fake.shellOpened, QStringList{installed});
  else
    EXPECT_TRUE(fake.events.isEmpty());  // missing: nothing happens, nothing is said

  fake.shellOpened.clear();
  // A document in share/zentrova under the program folder's parent is preferred even when an
  // installed copy also exists.
  touch(dir.filePath("prefix/share/zentrova/ztvUman.pdf"));
  capture::openShippedDocument(capture::kUserManual, fake, bin);
  EXPECT_EQ(fake.shellOpened, QStringList{dir.filePath("prefix/share/zentrova/ztvUman.pdf")});
  // This is checked only when no installed copy exists, since then neither place has the state
  // sheet and the result is an empty path.
  if (!QFileInfo::exists(QStringLiteral(ZENTROVA_DATADIR "/ztv_state_abbreviations.pdf"))) {
    EXPECT_EQ(capture::shippedDocument(capture::kStateSheet, bin), "");
  }

  // The build tree: the program in build/, the documents in build/share/zentrova/.
  const QString build = dir.filePath("build");
  touch(build + "/share/zentrova/ztv_state_abbreviations.pdf");
  fake.shellOpened.clear();
  capture::openShippedDocument(capture::kStateSheet, fake, build);
  EXPECT_EQ(fake.shellOpened, QStringList{build + "/share/zentrova/ztv_state_abbreviations.pdf"});
}

TEST(SystemInfo, StartsTheFirstInstalledProgramOrSaysItIsUnavailable) {
  QTemporaryDir dir;
  FakePlatform fake;
  // The search list holds only the empty temporary folder, so no program is found and a single OK
  // message is shown.
  capture::startSystemInfo(fake, {dir.path()});
  EXPECT_EQ(fake.events, QStringList{"message:Zentrova"});
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0].text, "System Information Is Unavailable At This Time");
  EXPECT_EQ(fake.messages[0].flags, mb::OK);

  touch(dir.filePath("kinfocenter"), QFileDevice::ExeOwner);
  touch(dir.filePath("hardinfo"), QFileDevice::ExeOwner);
  touch(dir.filePath("hardinfo2"));  // not executable: not a program
  fake.events.clear();
  capture::startSystemInfo(fake, {dir.path()});
  // Both executables exist, yet hardinfo is started, so the program's own order of candidates puts
  // it ahead of kinfocenter, whatever order the files were made in.
  EXPECT_EQ(fake.events, QStringList{"start:" + dir.filePath("hardinfo")});
}

TEST(About, VersionIsMajorMinorRevision) {
  // Each part is printed as a plain number with no padding.
  EXPECT_EQ(capture::versionText(5, 1, 0), "Version 5.1.0");
  EXPECT_EQ(capture::versionText(1, 12, 300), "Version 1.12.300");
}
