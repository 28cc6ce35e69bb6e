// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A key outside the setting:: set with a fallback of 0.5. The optional name argument to set and
// get keeps a separate value for each name under this key.
constexpr SettingKey<double> kOffset{"PrinterOffset", 0.5};

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Settings, WrittenInTheStoredFormatAndReadBackTypedByAnotherInstance) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("z.ini");
  // Six bytes, one of them zero, that must come back unchanged through the file as a byte array.
  const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
  {
    // The file is read only after this instance goes out of scope at the closing brace.
    Settings settings(ini);
    settings.set(setting::kLabelSheet, QStringLiteral("L7163"));
    settings.set(setting::kMainLeft, 40);
    settings.set(setting::kMainGeometry, geometry);
    settings.set(kOffset, 1.25, QStringLiteral("Laser//Tray\\2/"));
    settings.set(kOffset, -3.0, QStringLiteral("Laser"));
  }
  // The keys and values existing users' files already hold.
  const QByteArray bytes = fileBytes(ini);
  EXPECT_TRUE(bytes.startsWith("[Settings]\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\nLabelSheet=L7163\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\nMainLeft=40\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\nMainGeometry=@ByteArray(")) << bytes.toStdString();

  const Settings again(ini);
  EXPECT_EQ(again.get(setting::kLabelSheet), "L7163");
  EXPECT_EQ(again.get(setting::kMainLeft), 40);
  EXPECT_EQ(again.get(setting::kMainGeometry), geometry);
  // One value per name, a separator in the name included; an unknown name has the fallback.
  EXPECT_EQ(again.get(kOffset, QStringLiteral("Laser//Tray\\2/")), 1.25);
  EXPECT_EQ(again.get(kOffset, QStringLiteral("Laser")), -3.0);
  // A name that differs only in its separators is a different name. "Laser/Tray/2" does not find
  // the 1.25 stored under "Laser//Tray\\2/", and "Laser/" does not find "Laser".
  EXPECT_EQ(again.get(kOffset, QStringLiteral("Laser/Tray/2")), 0.5);
  EXPECT_EQ(again.get(kOffset, QStringLiteral("Laser/")), 0.5);
  EXPECT_EQ(again.get(kOffset), 0.5);
}

TEST(Settings, MissingOrUnreadableValuesReadAsTheFallback) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("z.ini");
  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Each value is unreadable as its type in its own way: text where a number is expected, a comma
  // list where plain text is expected, and an exponent too large for a double with letters after
  // it. LabelSheet is stored empty.
  f.write("[Settings]\nMainLeft=left\nPeopleFinderAddress=a, b\nPrinterOffset=1e999x\nLabelSheet=\n");
  f.close();

  const Settings settings(ini);
  EXPECT_EQ(settings.get(SettingKey<int>{"MainLeft", 7}), 7);  // not a number
  EXPECT_EQ(settings.get(setting::kPeopleFinderAddress), "https://www.whitepages.com/");  // a list, not text
  // "1e999x" gives no usable double, so the fallback 0.5 is returned.
  EXPECT_EQ(settings.get(kOffset), 0.5);
  EXPECT_EQ(settings.get(setting::kZipFinderAddress), "https://tools.usps.com/zip-code-lookup.htm?byaddress");
  EXPECT_EQ(settings.get(setting::kMainGeometry), QByteArray());
  EXPECT_EQ(settings.get(setting::kLabelSheet), "");  // stored empty: empty, as before
}
