// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real system print queue, the path the windows take once the print
// dialog has chosen a printer: a native QPrinter, one print job per copy. The queue is a
// cups-pdf queue set up by tools/print-queue (ZENTROVA_TEST_QUEUE names it,
// ZENTROVA_TEST_QUEUE_OUT is the folder its PDFs land in); without one these tests skip.
#include "core/Settings.h"
#include "labelmaker/EnvelopeActions.h"
#include "labelmaker/LabelMakerActions.h"
#include "labelmaker/TypedLabelJob.h"
#include "printing/PainterSurface.h"
#include "printing/PrinterAlignment.h"
#include "printing/SheetCatalogue.h"
#include "printing/SheetOutlines.h"
#include "support/FakePlatform.h"
#include "support/PageImage.h"
#include "support/PdfWords.h"
#include "support/ScopedLocale.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QPrinter>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The system printer as the print dialog leaves it: the queue chosen, each copy a job.
class QueueDevice : public PrintDevice {
 public:
  QueueDevice(const QString& queue, int copies) : printer_(QPrinter::HighResolution), copies_(copies) {
    printer_.setPrinterName(queue);
    printer_.setDocName("zentrova-test");
    surface_ = std::make_unique<PainterSurface>(printer_, PainterSurface::Output::JobPerDocument);
  }
  PrintSurface& surface() override { return *surface_; }
  PrintDialogResult showDialog(const PrintDialogRequest&) override { return {copies_, false}; }

 private:
  QPrinter printer_;
  int copies_;
  std::unique_ptr<PainterSurface> surface_;
};

class PrintQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    queue = qEnvironmentVariable("ZENTROVA_TEST_QUEUE");
    out = qEnvironmentVariable("ZENTROVA_TEST_QUEUE_OUT");
    if (queue.isEmpty() || out.isEmpty()) GTEST_SKIP() << "no print queue set up (tools/print-queue)";
    before = pdfs();
    labelmaker::Form_Load(s);
  }

  QStringList pdfs() const { return QDir(out).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

  // The PDFs the queue wrote since the test began, once `count` have arrived (or time ran out).
  QStringList newPdfs(int count) const {
    QElapsedTimer clock;
    clock.start();
    QStringList fresh;
    while (clock.elapsed() < 30000) {
      fresh.clear();
      for (const QString& f : pdfs())
        if (!before.contains(f)) fresh << QDir(out).filePath(f);
      if (fresh.size() >= count) {
        QThread::msleep(300);  // let the last one be written whole
        break;
      }
      QThread::msleep(100);
    }
    return fresh;
  }

  JobResult print(int copies) {
    QueueDevice device(queue, copies);
    return labelmaker::cmdLMStart_Click(s, fake, device);
  }

  QString queue, out;
  QStringList before;
  MainFormState s;
  FakePlatform fake;
};

// True when some label border of the page is drawn (the preview's outlines reached paper): most
// of a label's top edge darker than white, looking a point above and below it.
bool outlinesOnPaper(const QImage& page, int dpi) {
  const double f = dpi / 72.0;
  for (const QRectF& r : findSheet("5160")->labels()) {
    int samples = 0, marked = 0;
    for (double x = r.left() + 12; x < r.right() - 12; x += 2, ++samples) {
      int darkest = 255;
      for (double y = r.top() - 1; y <= r.top() + 1; y += 0.25)
        darkest = std::min(darkest, qGray(page.pixel(int(x * f), std::clamp(int(y * f), 0, page.height() - 1))));
      if (darkest < 250) ++marked;
    }
    if (marked * 2 > samples) return true;
  }
  return false;
}

}  // namespace

TEST_F(PrintQueue, AFullLabelSheetLandsInItsLabelsOneJobPerCopy) {
  s.lines = {"Ann Lee", "9 Elm Road", "Salem, OR 97301", "", ""};
  fake.answerInput("1-30");
  labelmaker::selectLabelStock(s, fake);
  ASSERT_EQ(print(2), JobResult::Printed);

  const QStringList jobs = newPdfs(2);
  ASSERT_EQ(jobs.size(), 2) << "one job per copy";
  const PdfContent pdf = readPdfWords(jobs[0]);
  ASSERT_EQ(pdf.pages.size(), 1u);
  const auto labels = findSheet("5160")->labels();
  std::vector<int> words(labels.size());
  for (const PdfWord& w : pdf.words) {
    const int i = holdingRect(labels, QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax)), 0);
    ASSERT_GE(i, 0) << w.text.toStdString() << " lies outside every label";
    ++words[i];
  }
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(words[i], 8) << "label " << i + 1;
  EXPECT_FALSE(outlinesOnPaper(renderPdfPage(jobs[0], 1, 150), 150)) << "label outlines on paper";
}

TEST_F(PrintQueue, AnEnvelopeComesOutInLandscape) {
  s.lines = {"Ann Lee", "9 Elm Road", "Salem, OR 97301", "", ""};
  labelmaker::selectEnvelope(s);
  labelmaker::cboLMEnvelope_Click(s, 0);
  ASSERT_EQ(print(1), JobResult::Printed);
  const QStringList jobs = newPdfs(1);
  ASSERT_EQ(jobs.size(), 1);
  const PdfContent pdf = readPdfWords(jobs[0]);
  ASSERT_FALSE(pdf.pages.empty());
  ASSERT_FALSE(pdf.words.empty());
  // The queue feeds the sheet portrait and turns the page: the lines run along its long edge.
  const bool landscapePage = pdf.pages[0].width > pdf.pages[0].height;
  for (const PdfWord& w : pdf.words) {
    if (w.text.size() >= 3) {
      EXPECT_TRUE(landscapePage || w.yMax - w.yMin > w.xMax - w.xMin) << "a word runs across";
    }
  }
}

TEST_F(PrintQueue, AStoppedQueueIsAPrinterProblemAndNothingIsQueued) {
  int code = -1;
  runProgram("cupsdisable", {queue}, &code);
  ASSERT_EQ(code, 0);
  s.lines = {"Ann Lee", "", "", "", ""};
  fake.answerInput("1");
  labelmaker::selectLabelStock(s, fake);
  const JobResult result = print(1);
  runProgram("cupsenable", {queue}, &code);
  EXPECT_EQ(result, JobResult::Failed);
  EXPECT_EQ(fake.messageTitles(), QStringList{"Printer error"});
  ASSERT_FALSE(fake.messages.empty());
  EXPECT_EQ(fake.messages.back().text, "A printer problem exists.  Check printer.");
  EXPECT_EQ(runProgram("lpstat", {"-o", queue}).trimmed(), "");  // the job was killed, not held
}

// The queue's saved alignment moves and stretches every page sent to it; the same job written
// to a PDF file keeps the page as the job laid it out. Run as a user runs it, from the command line.
TEST_F(PrintQueue, AJobToThePrinterIsMovedByItsAlignmentAndAPdfFileIsNot) {
  QTemporaryDir dir;
  const ScopedEnv config{"XDG_CONFIG_HOME", dir.filePath("config").toUtf8()};
  const auto align = [&](const PrinterAlignment& a) {
    Settings s(dir.filePath("config/Zentrova/Zentrova.conf"));
    s.set(setting::kPrinterOffsetX, a.offsetXMm, queue);
    s.set(setting::kPrinterOffsetY, a.offsetYMm, queue);
    s.set(setting::kPrinterScaleX, a.scaleXPct, queue);
    s.set(setting::kPrinterScaleY, a.scaleYPct, queue);
  };
  const QStringList job = {"labels", "--positions", "1-30", "Ann Lee", "9 Elm Road", "Salem, OR 97301"};
  const auto run = [&](const QStringList& where) {
    int code = -1;
    QString err;
    runProgram(ZENTROVA_BINARY, job + where, &code, &err);
    EXPECT_EQ(code, 0) << err.toStdString();
  };
  const auto queued = [&] {
    before = pdfs();
    run({"--printer", queue});
    const QStringList jobs = newPdfs(1);
    return jobs.size() == 1 ? readPdfWords(jobs[0]) : PdfContent{};
  };
  const PrinterAlignment moved{3.0, -2.0, 1.0, -0.5};
  const QString plain = dir.filePath("plain.pdf"), file = dir.filePath("labels.pdf");
  align({});
  const PdfContent asLaidOut = queued();
  run({"--pdf", plain});
  align(moved);
  const PdfContent printed = queued();
  run({"--pdf", file});
  const PdfContent unaligned = readPdfWords(plain), filed = readPdfWords(file);

  ASSERT_EQ(asLaidOut.words.size(), 240u);
  ASSERT_EQ(printed.words.size(), asLaidOut.words.size());
  const double pt = 72 / kMmPerInch;
  for (size_t i = 0; i < asLaidOut.words.size(); ++i) {
    const PdfWord &w = asLaidOut.words[i], &p = printed.words[i];
    EXPECT_NEAR(p.xMin, moved.offsetXMm * pt + w.xMin * 1.01, 0.5) << "word " << i;
    EXPECT_NEAR(p.yMax, moved.offsetYMm * pt + w.yMax * 0.995, 0.5) << "word " << i;
  }
  ASSERT_EQ(filed.words.size(), 240u);
  ASSERT_EQ(unaligned.words.size(), filed.words.size());
  for (size_t i = 0; i < filed.words.size(); ++i) {
    EXPECT_NEAR(filed.words[i].xMin, unaligned.words[i].xMin, 0.01) << "word " << i;
    EXPECT_NEAR(filed.words[i].yMax, unaligned.words[i].yMax, 0.01) << "word " << i;
  }
}
