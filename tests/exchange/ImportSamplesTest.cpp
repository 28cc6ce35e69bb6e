// SPDX-License-Identifier: GPL-3.0-or-later
// Every sample file of tests/data/import imported into an empty contact file gives the records
// its ".expected" twin lists, and the report below its "--- report" line when it has one (the
// folder's README says what each imitates).
#include "core/Text.h"
#include "exchange/ContactImport.h"
#include "ImportFixture.h"

#include <QDir>

namespace {

// A record as the samples write it: each field's stored text, trimmed, joined by "|".
QString recordText(const ContactRecord& r) {
  QStringList fields;
  for (int f = 0; f < kContactFieldCount; ++f) fields << text::trim(r.member(memberOf(ContactField(f))));
  return fields.join(u'|');
}

struct ImportSamples : ImportFixture {};

}  // namespace

TEST_F(ImportSamples, EachFileGivesItsExpectedRecords) {
  const QDir folder(QStringLiteral(ZENTROVA_TEST_DATA "/import"));
  const QStringList inputs = folder.entryList({"*.csv", "*.txt", "*.vcf"}, QDir::Files, QDir::Name);
  ASSERT_GE(inputs.size(), 10);
  for (const QString& name : inputs) {
    SCOPED_TRACE(name.toStdString());
    QFile expectedFile(folder.filePath(name + ".expected"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly)) << "no .expected beside it";
    const QStringList twin = QString::fromUtf8(expectedFile.readAll()).split(QStringLiteral("--- report\n"));
    const QStringList expected = twin[0].split(u'\n', Qt::SkipEmptyParts);
    openData();
    const ImportResult r = importContacts(session, fake, folder.filePath(name));
    EXPECT_EQ(r.outcome, ImportResult::Outcome::Imported);
    QStringList got;
    for (int n = 1; n <= records(); ++n) got << recordText(ContactRecord::fromBytes(recordOf(data(), n)));
    EXPECT_EQ(got.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    if (twin.size() > 1) {
      EXPECT_EQ(importReportText(r).toStdString(), twin[1].trimmed().toStdString());
    }
    session.close();
  }
}
