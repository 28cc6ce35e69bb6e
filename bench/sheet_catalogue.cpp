// SPDX-License-Identifier: GPL-3.0-or-later
// What the label sheets cost the program's start: the built-in records (built before the main
// window shows) and the label-template files (read once the window is up). Budget: reading
// every installed template file stays under 20 ms, so even a start that needed them at once
// would not be slowed by more than that.
#include "BenchFiles.h"
#include "printing/SheetCatalogue.h"
#include "printing/TemplateFiles.h"

namespace {

void BM_BuiltInSheets(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(builtInSheets().size());
}
BENCHMARK(BM_BuiltInSheets);

// Every *-templates.xml of the system's template folders, read and turned into records.
void BM_ReadTemplateFolders(benchmark::State& state) {
  const QStringList folders = templateFolders();
  if (folders.isEmpty()) state.SkipWithError("glabels-data is not installed");
  size_t sheets = 0;
  for (auto _ : state) {
    sheets = readTemplateFolders(folders).size();
    benchmark::DoNotOptimize(sheets);
  }
  state.counters["sheets"] = double(sheets);
}
BENCHMARK(BM_ReadTemplateFolders)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
