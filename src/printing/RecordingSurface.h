// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print surface that keeps every document, page and line it receives, so tests can
// say "document 1, page 1, line 11, column 35 holds John Smith".
#include "printing/GridSurface.h"

struct RecordedPage {
  std::vector<PrintedLine> lines;
  std::vector<QPainterPath> figures;
};

struct RecordedDocument {
  int orientation = 1;
  int paperSize = 1;
  bool finished = false;
  bool killed = false;
  std::vector<RecordedPage> pages;
};

class RecordingSurface : public GridSurface {
 public:
  explicit RecordingSurface(QString deviceName = "Recording printer")
      : deviceName_(std::move(deviceName)) {}
  QString deviceName() const override { return deviceName_; }
  void setDeviceName(const QString& name) { deviceName_ = name; }
  QString printerModel() const override { return printerModel_; }
  void setPrinterModel(const QString& makeAndModel) { printerModel_ = makeAndModel; }

  const std::vector<RecordedDocument>& documents() const { return documents_; }
  // Documents released to the printer (ended, not killed).
  int finishedDocuments() const;
  // Every line of a page as plain text, columns filled with spaces: one entry per line.
  QStringList pageText(int document, int page) const;
  // The text that starts at (line, column) of a page, or "" when none does.
  QString textAt(int document, int page, int line, int column) const;
  // Human-readable listing of everything recorded, for failure messages.
  QString dump() const;

 protected:
  void beginDocument() override;
  void startPage(bool firstOfDocument) override;
  void drawLine(const PrintedLine& line) override;
  void strokeFigure(const QPainterPath& pathPt) override;
  void finishDocument() override;
  void abortDocument() override;

 private:
  QString deviceName_;
  QString printerModel_;
  std::vector<RecordedDocument> documents_;
};
