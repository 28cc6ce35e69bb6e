// SPDX-License-Identifier: GPL-3.0-or-later
// The same contacts listed and printed on labels from a contact file and from a vCard file:
// reading a vCard file whole, every value as it is, should cost at most a few times what
// reading the records costs (list: within 3x; list labels, where printing dominates: 1.2x).
// Run: build/bench/bench_address_books; compare each vcf figure with its dat figure.
#include "BenchFiles.h"

#include "cli/CommandLine.h"

#include <QApplication>
#include <QBuffer>
#include <QTextStream>

namespace {

ContactFields fieldsOf(int i) {
  ContactFields f;
  f[FName] = QString("Ann%1").arg(i % 997);
  f[LName] = QString("Lee%1").arg(i);
  f[FStreet] = QString("%1 Oak Street").arg(i % 9000 + 1);
  f[City] = "Springfield";
  f[State] = "IL";
  f[Zip] = "62704";
  f[HPhone] = "217-555-0100";
  f[Email] = QString("ann%1@example.com").arg(i);
  f[Category] = i % 3 == 0 ? "Christmas" : "Golf";
  return f;
}

QString vCardFileOf(int count) {
  const QString path = workDir().filePath(QString("books%1.vcf").arg(count));
  if (QFile::exists(path)) return path;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return path;
  for (int i = 1; i <= count; ++i) {
    const ContactFields f = fieldsOf(i);
    file.write(QString("BEGIN:VCARD\r\nVERSION:3.0\r\nN:%1;%2;;;\r\nADR;TYPE=home:;;%3;%4;%5;%6;\r\n"
                       "TEL;TYPE=home:%7\r\nEMAIL:%8\r\nCATEGORIES:%9\r\nEND:VCARD\r\n")
                   .arg(f[LName], f[FName], f[FStreet], f[City], f[State], f[Zip], f[HPhone], f[Email], f[Category])
                   .toUtf8());
  }
  return path;
}

QString fileOf(bool vcard, int count) {
  return vcard ? vCardFileOf(count)
               : contactFileOf("books", count, [](int i) { return ContactRecord::fromFields(fieldsOf(i), true); });
}

void runQuietly(benchmark::State& state, const QStringList& args) {
  for (auto _ : state) {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QTextStream out(&sink), err(&sink);
    if (runCommand(args, out, err) != 0) state.SkipWithError("the command failed");
  }
}

// `zentrova list FILE`: the file read, every row made and sorted, printed.
void BM_ListCommand(benchmark::State& state) {
  runQuietly(state, {"list", fileOf(state.range(1) == 1, int(state.range(0)))});
  state.SetLabel(state.range(1) == 1 ? "vcf" : "dat");
}

// `zentrova list-labels FILE --pdf OUT`: one label per contact of the category.
void BM_ListLabelsCommand(benchmark::State& state) {
  const QString pdf = workDir().filePath("labels.pdf");
  runQuietly(state, {"list-labels", fileOf(state.range(1) == 1, int(state.range(0))), "--search", "category",
                     "Christmas", "--pdf", pdf});
  state.SetLabel(state.range(1) == 1 ? "vcf" : "dat");
}

}  // namespace

BENCHMARK(BM_ListCommand)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLabelsCommand)->Args({9000, 0})->Args({9000, 1})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
