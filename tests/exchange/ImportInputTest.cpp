// SPDX-License-Identifier: GPL-3.0-or-later
// The import's file read a chunk at a time: lines, line ends and characters split between
// chunks come out whole, long lines are left out by number, and the encoding is decided on
// the whole file (a mark, else UTF-8 when every byte fits it, else Windows-1252) before a
// line is handed out.
#include "exchange/ImportInput.h"
#include "support/ContactFiles.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ImportInput, LinesComeOutWholeAcrossChunksAndLongOnesAreLeftOut) {
  const qsizetype chunk = 64 * 1024;
  const QByteArray a(chunk - 1, 'a');  // what fills a chunk up to its last byte
  QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
  const struct {
    QByteArray bytes;
    QStringList lines;  // "number: text", a long text as its length
    std::vector<int> longLines;
    TextEncoding encoding;
  } cases[] = {
      {a + "\r\nb", {"1: 65535 chars", "2: b"}, {}, TextEncoding::Utf8},           // CR LF split between chunks
      {a + "\r\rb\n", {"1: 65535 chars", "2: ", "3: b"}, {}, TextEncoding::Utf8},  // two lone CRs
      {a.left(chunk - 2) + "\xC3\xA9\n", {"1: 65535 chars"}, {}, TextEncoding::Utf8},  // é split between chunks
      {QByteArray(70000, 'x') + "\r\nok\r\n" + QByteArray(70000, 'y') + "\r", {"2: ok"}, {1, 3}, TextEncoding::Utf8},
      {QByteArray(utf16.encode(u"a\r\nb")), {"1: a", "2: b"}, {}, TextEncoding::Utf16LE},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath("in.csv");
  for (const auto& c : cases) {
    writeBytes(path, c.bytes);
    const ImportInputFacts facts = scanImportInput(path);
    EXPECT_EQ(facts.encoding, c.encoding) << c.bytes.left(20).toStdString();
    ImportTextReader reader(path, facts.encoding);
    QStringList lines;
    for (TextLine l; reader.next(l);)
      lines << QString("%1: %2").arg(l.number).arg(l.text.size() > 20 ? QString("%1 chars").arg(l.text.size()) : l.text);
    EXPECT_EQ(lines, c.lines) << c.bytes.left(20).toStdString();
    EXPECT_EQ(reader.longLines(), c.longLines) << c.bytes.left(20).toStdString();
  }
}

TEST(ImportInput, MarksUtf8AndWindows1252AreRecognised) {
  const QString zoe = QString::fromUtf8("Zoë,Brontë");
  QStringEncoder le(QStringEncoder::Utf16LE), be(QStringEncoder::Utf16BE);
  const struct {
    QByteArray bytes;
    TextEncoding encoding;
    QString text;
  } cases[] = {
      {zoe.toUtf8(), TextEncoding::Utf8, zoe},
      {"\xEF\xBB\xBF" + zoe.toUtf8(), TextEncoding::Utf8, zoe},
      {"\xFF\xFE" + QByteArray(le.encode(zoe)), TextEncoding::Utf16LE, zoe},
      {"\xFE\xFF" + QByteArray(be.encode(zoe)), TextEncoding::Utf16BE, zoe},
      {QByteArray("Zo\xEB,Bront\xEB"), TextEncoding::Windows1252, zoe},
      {QByteArray("\x93quoted\x94 \x80"), TextEncoding::Windows1252, QString::fromUtf8("“quoted” €")},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath("in.csv");
  for (const auto& c : cases) {
    writeBytes(path, c.bytes);
    const ImportInputFacts facts = scanImportInput(path);
    EXPECT_EQ(facts.encoding, c.encoding) << c.bytes.toHex().toStdString();
    ImportTextReader reader(path, facts.encoding);
    TextLine line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.text, c.text) << c.bytes.toHex().toStdString();
  }
}

TEST(ImportInput, AFileIsVCardsWhenALineOfItsOwnBeginsACard) {
  QTemporaryDir dir;
  const QString path = dir.filePath("in.txt");
  const struct {
    const char* text;
    bool vCard;
  } cases[] = {{"ENCODING:UTF-8\nbegin:vcard\nEND:VCARD\n", true},
               {"First Name,Notes\nAnn,BEGIN:VCARD is how cards start\n", false}};
  for (const auto& c : cases) {
    writeBytes(path, c.text);
    EXPECT_EQ(scanImportInput(path).vCard, c.vCard) << c.text;
  }
}
