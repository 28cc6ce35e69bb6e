// SPDX-License-Identifier: GPL-3.0-or-later
// The contact list at 100,000 contacts: loading the View All Contacts window (rows built,
// sorted once in name order, shown in the list view) against a full scan of the file through
// ContactFile, and Select All, Copy and scrolling on the loaded list.
#include "BenchFiles.h"
#include "cli/CliPlatform.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactSession.h"
#include "core/MainWindowLink.h"
#include "list/ContactList.h"
#include "list/ContactListModel.h"
#include "list/frmViewAll.h"
#include "ui_frmViewAll.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Names from small pools, so many rows share long prefixes, as real lists do.
ContactRecord sample(QRandomGenerator& g, int i) {
  static const char* firsts[] = {"James", "Mary", "Robert", "Patricia", "John", "Jennifer", "Michael", "Linda",
                                 "Émile", "Chloé", "Zoë", "ann", "bob", "David", "Elizabeth", "William"};
  static const char* lasts[] = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis",
                                "Rodriguez", "Martinez", "Hernandez", "Lopez", "Gonzalez", "Wilson", "Anderson"};
  ContactFields f;
  f[FName] = firsts[g.bounded(16)];
  f[MiddleInit] = g.bounded(3) ? QString(QChar(u'A' + g.bounded(26))) : QString();
  f[LName] = QString(lasts[g.bounded(15)]) + (g.bounded(2) ? QString::number(g.bounded(1000)) : QString());
  f[FStreet] = QString::number(1 + g.bounded(9999)) + " Main Street";
  f[City] = "Springfield";
  f[State] = "IL";
  f[Zip] = "62701";
  f[HPhone] = g.bounded(2) ? "555-123-4567" : "";
  f[Email] = "person" + QString::number(i) + "@example.com";
  f[Category] = "Christmas;Golf";
  return ContactRecord::fromFields(f, true);
}

QString fileOf(int count) {
  QRandomGenerator g(42);
  return contactFileOf("List", count, [&](int i) { return sample(g, i); });
}

struct NoMainWindow : MainWindowLink {
  void hideMainWindow() override {}
  void returnToMainWindow() override {}
  void takeLabelLines(const std::array<QString, 5>&) override {}
};

struct Window {
  QTextStream err{stderr};
  CliPlatform platform{err};
  ContactSession session;
  NoMainWindow main;
  explicit Window(int count) {
    const QString path = fileOf(count);
    session.adopt(ContactFile::open(path), path, "List", false, true);
  }
};

// The floor: every record read and turned into its sixteen trimmed fields.
void BM_ScanEveryRecordAsFields(benchmark::State& state) {
  scanEveryRecordAsFields(state, *ContactFile::openForReading(fileOf(int(state.range(0)))));
}

// The rows alone: read, matched, built and sorted once.
void BM_LoadContactList(benchmark::State& state) {
  const auto file = ContactFile::openForReading(fileOf(int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(loadContactList(*file, {}).entries.size());
}

// What the user waits for: the window opened, Get report pressed, the list shown.
void BM_ListWindowGetReport(benchmark::State& state) {
  Window w(int(state.range(0)));
  for (auto _ : state) {
    auto* window = new frmViewAll({w.platform, w.session, w.main, nullptr});
    window->Form_Load();
    window->cmdACGetReport_Click();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->model().rowCount());
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
}

// Select All, and Select All then Copy (every row onto the clipboard).
void BM_ListWindowSelectAll(benchmark::State& state) {
  Window w(int(state.range(0)));
  auto* window = new frmViewAll({w.platform, w.session, w.main, nullptr});
  window->Form_Load();
  window->cmdACGetReport_Click();
  window->ui->lstAllContacts->setFocus();
  const bool copy = state.range(1) != 0;
  for (auto _ : state) {
    window->ui->lstAllContacts->clearSelection();
    window->mnuVAEditSelAll_Click();
    if (copy) window->mnuVAEditCopy_Click();
    QApplication::processEvents();
  }
  delete window;
}

// A page of scrolling, painted.
void BM_ListWindowScrollAPage(benchmark::State& state) {
  Window w(int(state.range(0)));
  auto* window = new frmViewAll({w.platform, w.session, w.main, nullptr});
  window->Form_Load();
  window->cmdACGetReport_Click();
  QApplication::processEvents();  // the view lays its rows out
  QScrollBar* bar = window->ui->lstAllContacts->verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    bar->setValue((step++ * bar->pageStep()) % std::max(1, bar->maximum()));
    benchmark::DoNotOptimize(window->ui->lstAllContacts->viewport()->grab().width());
  }
  delete window;
}

}  // namespace

BENCHMARK(BM_ScanEveryRecordAsFields)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadContactList)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListWindowGetReport)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListWindowSelectAll)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListWindowScrollAPage)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
