#pragma once
// The Export Contacts window: every contact of the open file into a .csv, .txt or .vcf file
// in the Zentrova folder. Modeless; the main window is hidden while it shows.
#include "core/ErrorBox.h"

#include <QMainWindow>

class ContactSession;
class MainWindowLink;
class Platform;
namespace Ui { class frmLMExport; }

class frmLMExport : public QMainWindow {
  Q_OBJECT

 public:
  // A child window of `parent` (the main window), deleted when it closes.
  frmLMExport(Platform& platform, ContactSession& session, MainWindowLink& main, QWidget* parent);
  ~frmLMExport() override;

  Ui::frmLMExport* ui;

  void Form_Load();
  void optExpCGCSV_Click();
  void optExpCGTXT_Click();
  void optExpCGVCF_Click();
  void cmdExpCreate_Click();
  void cmdExpCancel_Click();
  void mnuETFileExit_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Platform& platform_;
  ContactSession& session_;
  MainWindowLink& main_;
  // Retry ends the handler and leaves the window open; Cancel closes it.
  HandlerGuard guard_{platform_, {}, [this] { close(); }};
};
