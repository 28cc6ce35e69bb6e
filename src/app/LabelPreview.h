// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One label of the sheet with the typed lines on it, drawn to scale in whatever room the main
// window has to spare (none at its own size, the extra height when it is maximized).
#include "printing/LabelSheet.h"

#include <QWidget>
#include <array>

class LabelPreview : public QWidget {
 public:
  explicit LabelPreview(QWidget* parent);

  // What to draw; no sheet: nothing (an envelope is no label).
  void setContent(const LabelSheet* sheet, const std::array<QString, 5>& lines, int lineCount, double points, bool centred);

  QSize sizeHint() const override { return {0, 0}; }
  QSize minimumSizeHint() const override { return {0, 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const LabelSheet* sheet_ = nullptr;
  std::array<QString, 5> lines_;
  int lineCount_ = 5;
  double points_ = 10;
  bool centred_ = false;
};
