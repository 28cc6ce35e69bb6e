// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet jobs against their floor: a bare loop that draws the same lines with QPainter
// into a QPdfWriter (each font set once when it changes), nothing else. The lines are those
// the job itself lays out, recorded once beforehand. Jobs: labels for the listed contacts
// (read from a contact file), typed-label sheets and return-address sheets.
#include "BenchFiles.h"
#include "cli/CliPlatform.h"
#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/ReturnAddressActions.h"
#include "labelmaker/ReturnAddressJob.h"
#include "labelmaker/TypedLabelJob.h"
#include "list/ListLabelsJob.h"
#include "printing/FontMetrics.h"
#include "printing/PdfPrintDevice.h"
#include "printing/RecordingSurface.h"
#include "printing/SheetCatalogue.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

// Every job and every floor writes its PDF to this one path in the work folder.
QString pdfPath() { return workDir().filePath("out.pdf"); }

// Draws from g in a fixed order, so the same seed and the same i sequence give the same records;
// the number i appended to the last name makes each name distinct.
ContactRecord address(QRandomGenerator& g, int i) {
  static const char* firsts[] = {"James", "Mary", "Robert", "Patricia", "John", "Jennifer", "Michael", "Linda"};
  static const char* lasts[] = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis"};
  static const char* cities[] = {"Springfield", "Portland", "Rancho Cucamonga", "Madison", "Burlington"};
  ContactFields f;
  f[FName] = firsts[g.bounded(8)];
  f[MiddleInit] = QString(QChar(u'A' + g.bounded(26)));
  f[LName] = QString(lasts[g.bounded(8)]) + QString::number(i);
  f[FStreet] = QString::number(1 + g.bounded(9999)) + " Main Street";
  // bounded(4) returns 0 to 3, and only 0 gives a second street line, so about one contact in four
  // has one.
  f[SStreet] = g.bounded(4) ? QString() : "Apt " + QString::number(g.bounded(999));
  f[City] = cities[g.bounded(5)];
  f[State] = "IL";
  // Zip codes fall in 60000 to 69998.
  f[Zip] = QString::number(60000 + g.bounded(9999));
  return ContactRecord::fromFields(f, true);
}

QString addressFileOf(int count) {
  // A fresh generator seeded with 7 on each call, so a given count always yields the same
  // contacts; contactFileOf calls make(1) to make(count) in order, and only when the file is
  // missing.
  QRandomGenerator g(7);
  return contactFileOf("Addresses", count, [&](int i) { return address(g, i); });
}

// The same contacts, every other one abroad, in the countries of the postal table's most
// varied blocks (postcode first, town in capitals, region lines, a Japanese ward).
QString mixedCountriesFileOf(int count) {
  // Twelve names, indexed by (i / 2) % 12: i = 1 gives Canada, i = 3 gives UK and i = 23 gives
  // Brasil, so each odd record cycles through them once every 24 records.
  static const char* countries[] = {"Canada", "UK", "Deutschland", "France", "Australia", "Japan",
                                    "Italia", "España", "NL", "Schweiz", "Ireland", "Brasil"};
  // The same seed and the same calls to address as addressFileOf, so even records match that file
  // exactly, and odd ones differ only in country and state.
  QRandomGenerator g(7);
  return contactFileOf("Mixed", count, [&](int i) {
    ContactFields f = address(g, i).fields();
    if (i % 2) {
      f[Country] = countries[(i / 2) % 12];
      f[State] = "";
    }
    return ContactRecord::fromFields(f, true);
  });
}

// Record numbers 1 to count, one-based like ContactFile::read; a count of zero gives an empty
// list.
std::vector<int> allRecords(int count) {
  std::vector<int> records(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) records[size_t(i)] = i + 1;
  return records;
}

// Streams on stdout and stderr for the command-line calls, and for the CliPlatform, which takes
// err.
struct Streams {
  QTextStream out{stdout}, err{stderr};
};

// Lays a job out on a recording surface, one copy.
struct RecordingDevice : PrintDevice {
  // Holds the laid-out lines that drawFloor later replays; showDialog returns a default result, so
  // no dialog runs.
  RecordingSurface recorder;
  PrintSurface& surface() override { return recorder; }
  PrintDialogResult showDialog(const PrintDialogRequest&) override { return {}; }
};

// Five lines with the last one empty: the typed sheet takes all five, BM_TypedLabels passes the
// first four, and the return sheet takes the name, the street and the city line, skipping "Apt 4".
const QStringList kTypedLines = {"Mary-Ann Featherstonehaugh", "12345 Longwood Boulevard", "Apt 4",
                                 "Springfield, IL  62701-0001", ""};

RecordingDevice* recordListLabels(int count) {
  // One recording per count, kept for the whole run; the benchmarks call this before their timed
  // loop, so making the file and laying out the job are never timed.
  static std::map<int, std::unique_ptr<RecordingDevice>> cache;
  auto& device = cache[count];
  if (!device) {
    device = std::make_unique<RecordingDevice>();
    Streams s;
    CliPlatform platform(s.err);
    const auto file = ContactFile::openForReading(addressFileOf(count));
    printListLabels(platform, *device, *file, allRecords(count));
  }
  return device.get();
}

RecordingDevice* recordTypedSheet() {
  static std::unique_ptr<RecordingDevice> device;
  if (!device) {
    device = std::make_unique<RecordingDevice>();
    Streams s;
    CliPlatform platform(s.err);
    // Form_Load runs on the fresh state first, then the five lines are filled in and stock
    // positions 1-30 are chosen, the same positions BM_TypedLabels passes as --positions.
    MainFormState state;
    labelmaker::Form_Load(state);
    for (int i = 0; i < 5; ++i) state.lines[size_t(i)] = kTypedLines[i];
    labelmaker::chooseLabelStock(state, "1-30", platform);
    labelmaker::cmdLMStart_Click(state, platform, *device);
  }
  return device.get();
}

RecordingDevice* recordReturnSheet() {
  static std::unique_ptr<RecordingDevice> device;
  if (!device) {
    device = std::make_unique<RecordingDevice>();
    // One sheet as the return-address command prints it.
    returnaddress::printSheet(device->surface(), {kTypedLines[0], kTypedLines[1], kTypedLines[3]},
                              sheetOrDefault(kDefaultReturnSheet, kDefaultReturnSheet));
  }
  return device.get();
}

// The floor: every recorded page `repeat` times, drawn with a bare QPainter loop.
void drawFloor(const RecordingSurface& recorded, int repeat) {
  QPdfWriter writer(pdfPath());
  // At 1200 dpi, f below is 1200 / 72 ≈ 16.67 device units per point; Letter size with zero
  // margins puts the recorded point coordinates straight onto the page.
  writer.setResolution(1200);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter(&writer);
  painter.setPen(Qt::black);
  const double f = writer.resolution() / 72.0;
  QString name;
  // A size of -1 can match no real size, so the first useFont call always builds a font.
  double points = -1, ascent = 0;
  bool bold = false, firstPage = true;
  auto useFont = [&](const QString& n, double p, bool b) {
    // Returns early when nothing has changed, so a font is built only when name, size or weight
    // changes; ascent is measured against the writer, so it is in device units.
    if (n == name && p == points && b == bold) return;
    name = n, points = p, bold = b;
    QFont font(QString::fromLatin1(fontMetrics(n).family));
    font.setPointSizeF(p);
    font.setBold(b);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    ascent = QFontMetricsF(font, &writer).ascent();
  };
  for (int r = 0; r < repeat; ++r)
    for (const RecordedDocument& doc : recorded.documents())
      for (const RecordedPage& page : doc.pages) {
        // The writer begins with a page already open, so newPage comes before every page but the
        // first, across all repeats and documents.
        if (!firstPage) writer.newPage();
        firstPage = false;
        for (const PrintedLine& line : page.lines) {
          // Lines with no runs are skipped and leave the current font as it is.
          if (line.runs.empty()) continue;
          useFont(line.fontName, line.fontSize, line.bold);
          // Takes yPt as the top of the line: at yPt 72 the baseline is 1200 plus the ascent.
          const double baseline = line.yPt * f + ascent;
          for (const PrintedRun& run : line.runs) {
            // A run with its own positive size switches to that size for its text alone, and the
            // line's size is restored after it; a size of 0 or less means the run uses the line's
            // size.
            if (run.fontSize > 0) useFont(line.fontName, run.fontSize, line.bold);
            painter.drawText(QPointF(run.xPt * f, baseline), run.text);
            if (run.fontSize > 0) useFont(line.fontName, line.fontSize, line.bold);
          }
        }
      }
}

// Counts the pages of every recorded document; the list benchmarks report this as the sheets
// counter.
int pagesOf(const RecordingSurface& recorded) {
  int pages = 0;
  for (const RecordedDocument& doc : recorded.documents()) pages += int(doc.pages.size());
  return pages;
}

void BM_ListLabelsFloor(benchmark::State& state) {
  const RecordingDevice* recorded = recordListLabels(int(state.range(0)));
  // One pass, since the list-labels recording already holds every sheet of the job.
  for (auto _ : state) drawFloor(recorded->recorder, 1);
  state.counters["sheets"] = pagesOf(recorded->recorder);
}

void BM_ListLabels(benchmark::State& state) {
  const int count = int(state.range(0));
  const auto file = ContactFile::openForReading(addressFileOf(count));
  const std::vector<int> records = allRecords(count);
  Streams s;
  CliPlatform platform(s.err);
  for (auto _ : state) {
    // Each iteration opens a new device on the same path; any result other than Printed marks the
    // case as failed.
    PdfPrintDevice device(pdfPath());
    if (printListLabels(platform, device, *file, records) != JobResult::Printed) state.SkipWithError("not printed");
  }
}

// Side by side: labels for contacts at home against the same job with half of them abroad.
void listLabelsOf(benchmark::State& state, const QString& path) {
  const int count = int(state.range(0));
  const auto file = ContactFile::openForReading(path);
  const std::vector<int> records = allRecords(count);
  Streams s;
  CliPlatform platform(s.err);
  for (auto _ : state) {
    PdfPrintDevice device(pdfPath());
    // Both variants pass the same sheet and "US", so only the records they read differ.
    if (printListLabels(platform, device, *file, records, sheetOrDefault(kDefaultLabelSheet, kDefaultLabelSheet),
                        "US") != JobResult::Printed)
      state.SkipWithError("not printed");
  }
}
void BM_ListLabelsUsOnly(benchmark::State& state) { listLabelsOf(state, addressFileOf(int(state.range(0)))); }
void BM_ListLabelsMixedCountries(benchmark::State& state) {
  listLabelsOf(state, mixedCountriesFileOf(int(state.range(0))));
}

void BM_TypedLabelsFloor(benchmark::State& state) {
  const RecordingDevice* recorded = recordTypedSheet();
  // The range, 999, replays the one recorded sheet that many times, matching the --copies value
  // the typed and return-address commands are given.
  for (auto _ : state) drawFloor(recorded->recorder, int(state.range(0)));
}

void BM_TypedLabels(benchmark::State& state) {
  Streams s;
  QStringList args = {"--positions", "1-30", "--copies", QString::number(state.range(0)), "--pdf", pdfPath()};
  args += kTypedLines.mid(0, 4);
  for (auto _ : state)
    if (cliLabels(args, s.out, s.err) != kExitOk) state.SkipWithError("not printed");
}

void BM_ReturnLabelsFloor(benchmark::State& state) {
  const RecordingDevice* recorded = recordReturnSheet();
  for (auto _ : state) drawFloor(recorded->recorder, int(state.range(0)));
}

void BM_ReturnLabels(benchmark::State& state) {
  Streams s;
  const QStringList args = {"--copies", QString::number(state.range(0)), "--pdf", pdfPath(),
                            kTypedLines[0], kTypedLines[1], kTypedLines[3]};
  for (auto _ : state)
    if (cliReturnLabels(args, s.out, s.err) != kExitOk) state.SkipWithError("not printed");
}

}  // namespace

// Each case runs exactly one timed iteration, so every figure comes from a single run.
BENCHMARK(BM_ListLabelsFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListLabels)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListLabelsUsOnly)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListLabelsMixedCountries)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TypedLabelsFloor)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TypedLabels)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReturnLabelsFloor)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReturnLabels)->Arg(999)->Unit(benchmark::kMillisecond)->Iterations(1);

// QApplication, with the offscreen platform that runBenchmarks sets when none is given.
int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
