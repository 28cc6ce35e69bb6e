// SPDX-License-Identifier: GPL-3.0-or-later
// Envelopes for the listed contacts on paper: one page per contact of the envelope's own size
// in landscape, every word of the contact's block inside the envelope's address area and the
// return address, smaller, 10 mm from the top and left edges, measured on the PDF.
#include "contacts/ContactFile.h"
#include "list/ListEnvelopesJob.h"
#include "list/ListLabelsJob.h"
#include "printing/EnvelopeSizes.h"
#include "support/ContactFiles.h"
#include "support/FakePlatform.h"
#include "support/PdfWords.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ContactRecord mailed(const char* first, const char* last, const char* street, const char* city, const char* state,
                     const char* zip, const char* country) {
  ContactFields f;
  f[FName] = QString::fromUtf8(first);
  f[LName] = QString::fromUtf8(last);
  f[FStreet] = QString::fromUtf8(street);
  f[SStreet] = "Apartment 1234B";
  f[City] = QString::fromUtf8(city);
  f[State] = state;
  f[Zip] = zip;
  f[Country] = country;
  return ContactRecord::fromFields(f, false);
}

QStringList wordsOf(const QStringList& lines) { return lines.join(' ').split(' ', Qt::SkipEmptyParts); }

constexpr double kMm10 = 10 / 25.4 * 72;

}  // namespace

TEST(ListEnvelopesPdf, OnePagePerContactBlockInItsAreaReturnAddressTopLeft) {
  const ContactRecord contacts[] = {
      mailed("John", "Featherstonehaugh", "12345 Longwood Boulevard North", "Rancho Cucamonga", "CA", "91730-1234", ""),
      mailed("Klaus", "Müller", "Hauptstraße 5", "Berlin", "", "10115", "Deutschland"),
  };
  const QStringList returnAddress{"Ann Sender", "PO Box 77", "Springfield, IL  62704", "USA"};
  // The envelopes' published sizes, long side across: #10, #A2 (the smallest area), Custom on letter.
  const struct {
    int size;
    double width, height;
  } sizes[] = {{1, 9.5 * 72, 4.125 * 72}, {3, 5.75 * 72, 4.375 * 72}, {7, 11 * 72, 8.5 * 72}};
  QTemporaryDir dir;
  QByteArray bytes;
  for (const ContactRecord& r : contacts) bytes += r.bytes();
  writeBytes(dir.filePath("a.DAT"), bytes);
  const auto file = ContactFile::openForReading(dir.filePath("a.DAT"));
  for (const auto& e : sizes) {
    SCOPED_TRACE(e.size);
    FakePlatform fake;
    const QString path = dir.filePath(QString("env%1.pdf").arg(e.size));
    fake.printToPdf(path);
    {
      auto device = fake.printDevice();
      ASSERT_EQ(printListEnvelopes(fake, *device, *file, {1, 2}, {e.size, returnAddress, "US"}), JobResult::Printed);
    }
    const PdfContent pdf = readPdfWords(path);
    ASSERT_EQ(pdf.pages.size(), std::size(contacts));
    const QRectF area = envelopeAddressArea(e.size);
    // The address sits right of the middle and in the lower half, as the post reads it.
    EXPECT_GT(area.left(), e.width / 3);
    EXPECT_GT(area.top(), e.height / 3);
    for (size_t page = 0; page < pdf.pages.size(); ++page) {
      EXPECT_NEAR(pdf.pages[page].width, e.width, 1);
      EXPECT_NEAR(pdf.pages[page].height, e.height, 1);
      QStringList inArea, returned;
      double addressHeight = 0, returnHeight = 1000, left = 1000, top = 1000;
      for (const PdfWord& w : pdf.words) {
        if (w.page != int(page)) continue;
        const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
        if (area.contains(box)) {
          inArea << w.text;
          addressHeight = std::max(addressHeight, box.height());
        } else {
          returned << w.text;
          returnHeight = std::min(returnHeight, box.height());
          left = std::min(left, box.left());
          top = std::min(top, box.top());
        }
      }
      EXPECT_EQ(inArea, wordsOf(listLabelBlock(contacts[page].contact(), "US")));
      // Sorted: the reader takes a wide gap in a line for a column break.
      QStringList expectedReturn = wordsOf(returnAddress);
      returned.sort();
      expectedReturn.sort();
      EXPECT_EQ(returned, expectedReturn);
      EXPECT_NEAR(left, kMm10, 4);
      EXPECT_NEAR(top, kMm10, 4);
      EXPECT_LT(returnHeight, addressHeight);
    }
  }
}
