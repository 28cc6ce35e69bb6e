// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the main window shows and remembers, as plain data. The handlers work on this
// (so tests and the command line can drive them without widgets); the window mirrors it.
#include "printing/SheetCatalogue.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct MainFormState {
  std::array<QString, 5> lines;  // txtLMLine1 .. txtLMLine5, as typed

  // Option buttons, grouped: medium, orientation, alignment.
  bool optLMLabel = false, optLMEnvelope = false;
  bool optPortrait = false, optLandscape = false;
  bool optLMLeftjust = false, optLMCenter = false;
  // The label product Label stock prints on (a catalogue name); remembered in the settings.
  QString sheet = kDefaultLabelSheet;
  bool optLMLabelEnabled = true, optLMEnvelopeEnabled = true;

  QString txtLMLeftPad = "2";
  QString txtLMToppad = "3";

  bool chkBold = false;
  bool chkBoldVisible = false;
  // Print return address, shown with the envelope sizes; the saved return address it prints
  // (gathered from the settings by the window, empty when none is saved).
  bool chkReturnAddress = false;
  QStringList returnAddress;

  int cboLMEnvelopeIndex = -1;  // -1: "Select Envelope Size", nothing picked
  bool cboLMEnvelopeVisible = false;
  QString lblLMEnvSize;
  bool lblLMEnvSizeVisible = true;

  QString lblLMPosition;
  bool lblLMPositionVisible = false;

  QString lblBarcode = "Code 128";
  bool lblBarcodeVisible = false;

  bool cmdLMStartVisible = true;
  bool cmdRetAddressVisible = false;

  QString lblLMInstruct;

  // Window fields shared by the label, envelope and barcode handlers.
  int16_t BarcodeMode = 0;
  int EnvSize = 0;  // 1-based envelope size, 0 = none
  QString LabelRange;
  int LabelPos = 0;  // the label being written (1..30), 0 = none
  QString LabelEnd;
  int16_t LabelCount = 0;

  // The typed line (1..5) that should have the input focus after a handler, 0 = leave it.
  int focusLine = 0;

  // The hidden text boxes of the open data file, as gathered (the window's ContactSession
  // holds the truth and fills them).
  QString txtFileNam;
  QString txtFileTitle;
};
