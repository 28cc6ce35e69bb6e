// SPDX-License-Identifier: GPL-3.0-or-later
// The contact file at scale: a full scan against simply reading the file's bytes, appends,
// and the compaction a delete runs. Each is measured at several sizes, so a cost that grows
// faster than the file shows up in the fitted complexity.
#include "BenchFiles.h"
#include "contacts/ContactFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

ContactRecord sample(int i) {
  ContactFields f;
  f[FName] = "First" + QString::number(i);
  f[LName] = "Lastname";
  f[FStreet] = QString::number(i) + " Main Street";
  f[City] = "Springfield";
  f[State] = "IL";
  f[Zip] = "62701";
  f[Email] = "person" + QString::number(i) + "@example.com";
  f[Birthdate] = "04/10/1980";
  f[Category] = "Christmas;Golf";
  return ContactRecord::fromFields(f, true);
}

// A data file of `count` records, written once per size and reused.
QString fileOf(int count) { return contactFileOf("Contacts", count, sample); }

void copyFile(const QString& from, const QString& to) {
  QFile::remove(to);
  QFile::copy(from, to);
}

void BM_ReadBytesFromPageCache(benchmark::State& state) {
  const QString path = fileOf(int(state.range(0)));
  QByteArray buffer(1 << 20, Qt::Uninitialized);
  for (auto _ : state) {
    QFile f(path);
    f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    qint64 total = 0, got = 0;
    while ((got = f.read(buffer.data(), buffer.size())) > 0) total += got;
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * kRecordLength);
  state.SetComplexityN(state.range(0));
}

void BM_ScanEveryRecord(benchmark::State& state) {
  const auto file = ContactFile::openForReading(fileOf(int(state.range(0))));
  for (auto _ : state) {
    const int count = file->recordCount();
    int reminders = 0;
    for (int n = 1; n <= count; ++n) reminders += file->read(n).bytes()[397] == '1';
    benchmark::DoNotOptimize(reminders);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * kRecordLength);
  state.SetComplexityN(state.range(0));
}

// What a list window does: every record turned into its sixteen trimmed fields.
void BM_ScanEveryRecordAsFields(benchmark::State& state) {
  scanEveryRecordAsFields(state, *ContactFile::openForReading(fileOf(int(state.range(0)))));
  state.SetComplexityN(state.range(0));
}

// Open checks every record's separators and line end (naming the damaged ones).
void BM_OpenChecksEveryRecord(benchmark::State& state) {
  const QString path = fileOf(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ContactFile::open(path)->recordCount());
  state.SetComplexityN(state.range(0));
}

// Add Contact: one record onto a file of N (it grows by one record an iteration). Under the
// journal an append writes only the new record, so the cost should not depend on N.
void BM_AppendOne(benchmark::State& state) {
  const QString path = workDir().filePath("Append.DAT");
  copyFile(fileOf(int(state.range(0))), path);
  auto file = ContactFile::open(path);
  const ContactRecord record = sample(1);
  for (auto _ : state) file->append(record);
  state.SetComplexityN(state.range(0));
}

// An import of N new contacts into an empty file, in the batches of 5,000 the import writes:
// each batch one change, so the whole should cost in proportion to N.
void BM_ImportInBatches(benchmark::State& state) {
  const QString path = workDir().filePath("Import.DAT");
  constexpr int kBatch = 5000;
  std::vector<ContactRecord> batch;
  for (int i = 1; i <= kBatch; ++i) batch.push_back(sample(i));
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(path);
    auto file = ContactFile::open(path);
    state.ResumeTiming();
    for (int done = 0; done < state.range(0); done += kBatch)
      file->appendAll(std::vector<ContactRecord>(batch.begin(), batch.begin() + std::min<qint64>(kBatch, state.range(0) - done)));
  }
  state.SetComplexityN(state.range(0));
}

// Save changes: record N/2 of N.
void BM_SaveChanges(benchmark::State& state) {
  const QString source = fileOf(int(state.range(0)));
  const QString path = workDir().filePath("Save.DAT");
  copyFile(source, path);
  auto file = ContactFile::open(path);
  const ContactRecord record = sample(7);
  for (auto _ : state) file->write(int(state.range(0) / 2), record);
  state.SetComplexityN(state.range(0));
}

void BM_DeleteOneAndCompact(benchmark::State& state) {
  const QString source = fileOf(int(state.range(0)));
  const QString path = workDir().filePath("Compact.DAT");
  for (auto _ : state) {
    state.PauseTiming();
    copyFile(source, path);
    auto file = ContactFile::open(path);
    state.ResumeTiming();
    file->deleteRecord(int(state.range(0) / 2));
  }
  state.SetComplexityN(state.range(0));
}

// Enable / Disable Birthday Reminders: every record's flag, in one change.
void BM_RewriteEveryFlag(benchmark::State& state) {
  const QString source = fileOf(int(state.range(0)));
  const QString path = workDir().filePath("Flags.DAT");
  copyFile(source, path);
  auto file = ContactFile::open(path);
  bool on = false;
  for (auto _ : state) {
    file->setReminderFlags(on);
    on = !on;
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ReadBytesFromPageCache)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ScanEveryRecord)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ScanEveryRecordAsFields)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_OpenChecksEveryRecord)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_AppendOne)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ImportInBatches)->Arg(10000)->Arg(400000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SaveChanges)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DeleteOneAndCompact)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RewriteEveryFlag)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
