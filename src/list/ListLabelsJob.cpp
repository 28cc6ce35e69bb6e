// SPDX-License-Identifier: GPL-3.0-or-later
#include "list/ListLabelsJob.h"

#include "contacts/ContactAddress.h"
#include "contacts/ContactSource.h"
#include "core/AppError.h"
#include "core/Platform.h"
#include "core/Text.h"
#include "printing/FontMetrics.h"
#include "printing/LabelBlock.h"
#include "printing/PrintFailure.h"
#include "printing/PrintSurface.h"

#include <algorithm>

namespace {

const QString kCourier = "Courier New";
constexpr double kLabelPoints = 10;
constexpr int kLinesPerLabel = 3;

// A label's lines, and the line of street 2 when it stands on its own below street 1.
struct LabelBlock {
  QStringList lines;
  int street2 = -1;
};

// Within the United States the label keeps its own street and "City, ST  ZIP" lines, under
// the name line and the organisation's (there the post wants it under the name; a company's
// contact has only the latter).
QStringList usLabelLines(const postal::PostalAddress& address, const std::array<QString, kLinesPerLabel>& lines) {
  QStringList out = address.nameLines;
  if (!address.organisation.isEmpty()) out << address.organisation;
  if (out.isEmpty()) out << lines[0];
  return out << lines[1] << lines[2];
}

LabelBlock labelBlockOf(const Contact& r, const QString& homeCountry) {
  const std::array<QString, kLinesPerLabel> lines = listLabelLines(r);
  const postal::PostalAddress address = postal::postalAddressOf(r, {lines[0]});
  if (postal::withinUnitedStates(address, homeCountry)) return {usLabelLines(address, lines)};
  const postal::AddressBlock block = postal::addressBlock(address, homeCountry);
  LabelBlock out{block.texts()};
  for (size_t i = 1; i < block.lines.size(); ++i)
    if (block.lines[i].part == 'A' && block.lines[i - 1].part == 'A') out.street2 = int(i);
  return out;
}

FittedBlock fitToListLabel(const LabelBlock& block, const QRectF& label, double points) {
  return fitBlockToLabel(block.lines, label, points, block.street2);
}

// One copy. False when the user cancelled in the progress dialog.
bool printSheets(PrintSurface& s, const LabelSheet& sheet, const ContactSource& source, const std::vector<int>& records,
                 const QString& homeCountry, int skipped, Progress& progress, int& sheetsDone) {
  const double points = pointsForLines(sheet, kLinesPerLabel, fontMetrics(kCourier).lineHeightEm, kLabelPoints);
  s.setFontName(kCourier);
  s.setFontSize(points);
  s.setPaperSize(sheet.paperSize);
  // The labels before the start position were used already: the count runs on from them.
  const size_t count = records.size() + size_t(skipped);
  const size_t perSheet = size_t(sheet.count());
  for (size_t i = size_t(skipped); i < count; ++i) {
    const QRectF label = sheet.label(int(i % perSheet));
    printFittedBlock(s, label, fitToListLabel(labelBlockOf(source.contact(records[i - size_t(skipped)]), homeCountry), label, points), points);
    const bool last = i + 1 == count;
    if ((i + 1) % perSheet == 0) {
      if (!progress.step(++sheetsDone)) return false;
      // A full sheet: the next label starts a new one; after the last label no empty sheet follows.
      if (last) break;
      s.newPage();
    }
  }
  if (count % perSheet != 0) return progress.step(++sheetsDone);
  return true;
}

}  // namespace

std::array<QString, kLinesPerLabel> listLabelLines(const Contact& c) {
  auto field = [&](ContactField f) { return text::trim(c[f]); };
  const QString mi = field(MiddleInit);
  return {field(FName) + (mi.isEmpty() ? QString(" ") : " " + mi + " ") + field(LName),
          field(FStreet) + " " + field(SStreet), field(City) + ", " + field(State) + "  " + field(Zip)};
}

QStringList listLabelBlock(const Contact& r, const QString& homeCountry) {
  return labelBlockOf(r, homeCountry).lines;
}

JobResult printListLabels(Platform& platform, PrintDevice& device, const ContactSource& source,
                          const std::vector<int>& records, const LabelSheet& sheet, const QString& homeCountry,
                          LabelWarnings* warnings, int firstPosition) {
  if (records.empty()) {
    platform.messageBox(kEmptyListMessage, mb::OK, kEmptyListTitle);
    return JobResult::Refused;
  }
  const int skipped = std::clamp(firstPosition, 1, sheet.count()) - 1;
  PrintSurface& surface = device.surface();
  return runPrintJob(platform, surface, [&] {
    if (warnings) {
      // Every label fitted before anything prints, so that a strict job writes nothing.
      const double points = pointsForLines(sheet, kLinesPerLabel, fontMetrics(kCourier).lineHeightEm, kLabelPoints);
      for (size_t i = 0; i < records.size(); ++i) {
        const FittedBlock block = fitToListLabel(labelBlockOf(source.contact(records[i]), homeCountry),
                                                 sheet.label(int((i + size_t(skipped)) % size_t(sheet.count()))), points);
        if (!block.shortened.isEmpty()) warnings->shortened.push_back({int(i) + 1, block.shortened});
      }
      if (warnings->strict && !warnings->shortened.empty()) return JobResult::Refused;
    }
    surface.setFontName(kCourier);
    surface.setFontSize(kLabelPoints);
    PrintDialogRequest dialog;
    dialog.flags = 0x80000;
    dialog.documentName = "list-labels";
    const PrintDialogResult answer = device.showDialog(dialog);
    surface.setOrientation(paper::Portrait);
    const int perSheet = sheet.count();
    const int sheets = int((records.size() + size_t(skipped) + perSheet - 1) / perSheet);
    const auto progress = platform.progress(QT_TRANSLATE_NOOP("Messages", "Printing labels"), sheets * answer.copies);
    int sheetsDone = 0;
    for (int copy = 1; copy <= answer.copies; ++copy) {
      if (!printSheets(surface, sheet, source, records, homeCountry, skipped, *progress, sheetsDone)) {
        surface.killDoc();
        // Cancel keeps nothing: ending the job this way puts no PDF file in place.
        throw AppError{Err::Cancelled};
      }
      surface.endDoc();
    }
    return JobResult::Printed;
  });
}
