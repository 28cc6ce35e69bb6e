// SPDX-License-Identifier: GPL-3.0-or-later
// Import and export at scale. The import is measured with its duplicate test against a file
// already holding contacts, once growing the lines and once growing the file, so a cost that
// grows faster than lines x contacts shows up; the export is measured up to 100,000 contacts.
// 100,000 vCards into a file of 100,000 contacts are timed beside reading the same bytes.
#include "BenchFiles.h"
#include "printing/SilentPlatform.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "exchange/ContactExport.h"
#include "exchange/ContactImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <utility>

namespace {

ContactRecord onFile(int i) {
  ContactFields f;
  f[FName] = "Kept" + QString::number(i);
  f[LName] = "Family" + QString::number(i % 4000);
  f[FStreet] = QString::number(i) + " Main Street";
  f[City] = "Springfield";
  f[State] = "IL";
  f[Zip] = "62701";
  f[Email] = "kept" + QString::number(i) + "@example.com";
  f[Birthdate] = "04/10/1980";
  return ContactRecord::fromFields(f, true);
}

QString dataFileOf(int contacts) { return contactFileOf("OnFile", contacts, onFile); }

// An export-layout CSV of new contacts; every tenth line repeats a contact on file.
QString csvOf(int lines) {
  const QString path = workDir().filePath(QString("Import%1.csv").arg(lines));
  if (!QFile::exists(path)) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(exportHeaderLine(',') + "\r\n");
    for (int i = 1; i <= lines; ++i) {
      const QString line = i % 10 == 0 ? QString("Kept%1,,Family%2,,,,,,,,,,,,,").arg(i).arg(i % 4000)
                                       : QString("New%1,Q,Newcomer%2,%1 Elm Street,,Ames,IA,50010,USA,555-1234,,,"
                                                 "new%1@example.org,07-04-1976,Golf,")
                                             .arg(i)
                                             .arg(i % 3000);
      f.write(line.toLatin1() + "\r\n");
    }
  }
  return path;
}

// Times importing `input` into a fresh copy of the data file `source`, once per iteration.
void timeImports(benchmark::State& state, const QString& source, const QString& input) {
  const QString path = workDir().filePath("Target.DAT");
  SilentPlatform platform;
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(path);
    QFile::copy(source, path);
    ContactSession session;
    session.adopt(ContactFile::open(path), path, "Target", false, true);
    state.ResumeTiming();
    benchmark::DoNotOptimize(importContacts(session, platform, input).imported);
  }
}

void runImport(benchmark::State& state, int lines, int contacts) {
  timeImports(state, dataFileOf(contacts), csvOf(lines));
  state.counters["lines"] = lines;
  state.counters["contacts"] = contacts;
}

void BM_ImportGrowingLines(benchmark::State& state) {
  runImport(state, int(state.range(0)), 10000);
  state.SetComplexityN(state.range(0));
}

void BM_ImportGrowingFile(benchmark::State& state) {
  runImport(state, 10000, int(state.range(0)));
  state.SetComplexityN(state.range(0));
}

// N vCards of new contacts, as a phone exports them: folded, typed, one in ten on file already.
QString vcardsOf(int cards) {
  const QString path = workDir().filePath(QString("Import%1.vcf").arg(cards));
  if (!QFile::exists(path)) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray batch;
    for (int i = 1; i <= cards; ++i) {
      batch += i % 10 == 0 ? QString("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Family%1;Kept%2;;;\r\nEND:VCARD\r\n")
                                 .arg(i % 4000)
                                 .arg(i)
                                 .toUtf8()
                           : QString("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Newcomer%2;New%1;Q;;\r\nFN:New%1 Q Newcomer%2\r\n"
                                     "ADR;TYPE=HOME:;;%1 Elm Street;Ames;Iowa;50010;USA\r\n"
                                     "TEL;TYPE=CELL:+1 (515) 555-1234\r\nEMAIL;TYPE=INTERNET:new%1@example.org\r\n"
                                     "BDAY:1976-07-04\r\nCATEGORIES:Golf,Friends\r\nEND:VCARD\r\n")
                                 .arg(i)
                                 .arg(i % 3000)
                                 .toUtf8();
      if (batch.size() > (1 << 20)) f.write(std::exchange(batch, {}));
    }
    f.write(batch);
  }
  return path;
}

// The floor the vCard import is measured against: the same bytes read from disk.
void BM_ReadVCardBytes(benchmark::State& state) {
  const QString path = vcardsOf(int(state.range(0)));
  for (auto _ : state) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(f.readAll().size());
  }
  state.SetComplexityN(state.range(0));
}

// N vCards into a file already holding N contacts.
void BM_ImportVCards(benchmark::State& state) {
  const int n = int(state.range(0));
  timeImports(state, dataFileOf(n), vcardsOf(n));
  state.SetComplexityN(n);
}

void BM_ExportCsv(benchmark::State& state) {
  const auto file = ContactFile::openForReading(dataFileOf(int(state.range(0))));
  for (auto _ : state) exportContacts(*file, ExportFormat::Csv, workDir().path(), "Bench");
  state.SetComplexityN(state.range(0));
}

void BM_ExportVCard(benchmark::State& state) {
  const auto file = ContactFile::openForReading(dataFileOf(int(state.range(0))));
  for (auto _ : state) exportContacts(*file, ExportFormat::VCard, workDir().path(), "Bench");
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ImportGrowingLines)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ImportGrowingFile)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ReadVCardBytes)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ImportVCards)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ExportCsv)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ExportVCard)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
