// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: five typed lines, the medium and layout options, and the commands that
// open every other window. Handlers gather the widgets into MainFormState, run the plain
// logic and show the result again.
#include "app/RefreshBeforeModal.h"
#include "app/WindowPlacement.h"
#include "core/ErrorBox.h"
#include "contacts/ContactSession.h"
#include "core/MainWindowLink.h"
#include "labelmaker/MainFormState.h"

#include <QMainWindow>
#include <QPointer>
#include <QThread>

class LabelPreview;
class Platform;
namespace Ui { class frmLMaker; }

class frmLMaker : public QMainWindow, public MainWindowLink {
  Q_OBJECT

 public:
  explicit frmLMaker(Platform& platform, QWidget* parent = nullptr);
  ~frmLMaker() override;

  Ui::frmLMaker* ui;
  MainFormState& state() { return state_; }
  Platform& platform() { return platform_; }
  // The open contact file and the values every window shares.
  ContactSession& session() { return session_; }

  // Widgets -> state (typed text, margin boxes, Bold, envelope size).
  void gather();
  // State -> widgets, then the focus request.
  void render();
  // Session -> caption, file-dependent commands and reminder items, whenever the session
  // changes (and when the window shows again).
  void renderContactState();

  // What the secondary windows may ask of this one.
  void hideMainWindow() override;
  void returnToMainWindow() override;
  void takeLabelLines(const std::array<QString, 5>& lines) override;

  void cmdLMStart_Click();
  void cmdLMClear_Click();
  void cmdBarcode_Click();
  void cmdRetAddress_Click();
  void optLMLabel_Click();
  void optLMEnvelope_Click();
  void optPortrait_Click();
  void optLandscape_Click();
  void optLMLeftjust_Click();
  void optLMCenter_Click();
  void cboLMEnvelope_Click(int index);
  void cboLMSheet_Click(int index);
  void txtLMSheetFilter_Change(const QString& text);
  void mnuFilePrint_Click();
  void mnuFilePrintPreview_Click();
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileClose_Click();
  void mnuFileExit_Click();  // also the Exit button
  void mnuFileBdayOn_Click();
  void mnuFileBdayOff_Click();
  void cmdAddContact_Click();
  // Find Contact, and the Edit, Find, Delete Contact and One Contact menus.
  void cmdFindContact_Click();
  // All Contacts and Search Contacts.
  void mnuViewAll_Click();
  void mnuImport_Click();
  void mnuExport_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The unload: close the file, put the uninstaller's file back, close every other window,
  // remember where the window was, end the program.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs one handler over the state with the widgets gathered before and shown after, in
  // the window's guard: a run-time failure shows the error box and ends the handler.
  void runHandler(const std::function<void()>& body) {
    gather();
    guard_(body);
    render();
  }
  void connectHandlers();
  void showAgain();
  // The 80-label sheet the waiting return-address command will print.
  void previewReturnAddress();
  void renderBarcode();
  // The sheet list: the products whose name or description holds the filter text, the chosen
  // sheet always among them; the filter box shows once the list is long.
  void fillSheetList();
  // Under the lines: how much a label holds, and a flag on a line that will not fit.
  void renderLineHint();

  Platform& platform_;
  MainFormState state_;
  ContactSession session_;
  QString shownBarcode_;
  LabelPreview* preview_;  // what lblBarcode shows now (the picture is made only on a change)
  QPointer<QThread> templateReader_;
  bool templatesRead_ = false;
  WindowPlace placeWhenHidden_;  // where the window stood when a secondary window hid it
  // The platform of the print and option handlers: the window is shown as the handler has
  // left it so far whenever a question appears.
  RefreshBeforeModal modal_;
  HandlerGuard guard_{platform_};
  // File New, File Open and Add Contact: Retry gives up the contact file, Cancel ends the program.
  HandlerGuard fileGuard_{platform_, [this] { session_.close(); }, [this] { close(); }};
};
