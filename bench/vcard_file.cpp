// SPDX-License-Identifier: GPL-3.0-or-later
// A vCard file changed in place: saving one changed contact of a 10,000-card file should cost
// at most twice copying the file and syncing it (`cp` then `sync`), the least a save that
// writes a new file could cost. The contact changed is the first, so the whole file after it
// is rewritten under the journal (the worst case); one in the middle is shown beside it.
// Run: build/bench/bench_vcard_file; compare each save with the copy.
#include "BenchFiles.h"

#include "exchange/VCardFile.h"

#include <QProcess>
#include <cstdlib>

namespace {

QString vCardFileOf(int count) {
  const QString path = workDir().filePath(QString("cards%1.vcf").arg(count));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return path;
  for (int i = 1; i <= count; ++i)
    file.write(QString("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee%1;Ann;;;\r\nFN:Ann Lee%1\r\n"
                       "ADR;TYPE=home:;;%2 Oak Street;Springfield;IL;62704;\r\nTEL;TYPE=home:217-555-0100\r\n"
                       "EMAIL:ann%1@example.com\r\nCATEGORIES:Golf\r\nEND:VCARD\r\n")
                   .arg(i)
                   .arg(i % 9000 + 1)
                   .toUtf8());
  return path;
}

// `cp FILE COPY && sync`.
void BM_CopyAndSync(benchmark::State& state) {
  const QString path = vCardFileOf(int(state.range(0)));
  const QString copy = path + ".copy";
  const std::string command = "cp '" + path.toStdString() + "' '" + copy.toStdString() + "' && sync";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
  QFile::remove(copy);
}

// One contact's street changed and saved, the file open all along.
void BM_SaveOneChangedContact(benchmark::State& state) {
  const auto file = VCardFile::open(vCardFileOf(int(state.range(0))));
  const int n = int(state.range(1));
  int round = 0;
  for (auto _ : state) {
    Contact c = file->contact(n);
    c[FStreet] = QString("%1 Elm Street").arg(++round);
    file->replace(n, c);
  }
}

}  // namespace

BENCHMARK(BM_CopyAndSync)->Args({10000})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveOneChangedContact)->Args({10000, 1})->Args({10000, 5000})->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
