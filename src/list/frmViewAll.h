// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The View All Contacts window: the contacts of the open file as a sorted, multi-select list,
// optionally only those whose chosen field contains a search text. From it the user opens a
// contact (double-click), prints the contacts report and a label or an envelope for every
// listed (or selected) contact, previews those envelopes, and cuts, copies and pastes rows
// through the clipboard.
#include "windows/ContactWindow.h"
#include "list/ListEnvelopesJob.h"
#include "list/ListRows.h"

#include <optional>
#include <vector>

class ContactListModel;
class QModelIndex;
class QRadioButton;
struct ReportRequest;
namespace Ui { class frmViewAll; }

class frmViewAll : public ContactWindow {
  Q_OBJECT

 public:
  // A child window of the context's parent (the main window), deleted when it closes.
  explicit frmViewAll(const WindowContext& context);
  ~frmViewAll() override;

  Ui::frmViewAll* ui;
  ContactListModel& model() { return *model_; }
  SearchType searchType() const { return SearchType_; }
  QString searchFor() const { return SearchFor_; }
  SortOrder sortOrder() const { return SortOrder_; }

  void Form_Load();
  // All Contacts and Search Contacts of the main window: the main window steps aside, the
  // window loads with its criteria shown, all contacts sorted by first name chosen.
  void showForSearch();

  void optSearch_Click(SearchType type);
  void optFnameSort_Click();
  void optLnameSort_Click();
  void cmdACGetReport_Click();
  // The search and sort options come back; the list stays until the next Get report.
  void cmdNewSearch_Click();
  void lstAllContacts_DblClick(const QModelIndex& index);
  void cmdViewAllClose_Click();
  // Both ask, when rows are selected, whether to print those or all listed.
  void cmdPrintLabels_Click();
  void cmdPrintEnvelopes_Click();
  // The same questions as Print envelopes, then the envelopes in the print preview.
  void mnuEnvelopePreview_Click();
  void mnuPrint_Click();
  void mnuPrintPreview_Click();
  // Cut and Copy follow the focus and the selection (so their shortcuts do too).
  void mnuVAEdit_Open();
  void mnuVAEditCut_Click();
  void mnuVAEditCopy_Click();
  void mnuVAEditPaste_Click();
  void mnuVAEditSelAll_Click();

 signals:
  // A double-click chose this record: open it in the Contact Information window.
  void contactChosen(int record);
  // The window closed while a contact is current: the Contact Information window shows again.
  void contactInformationWanted();

 protected:
  // The unload: the list is cleared, then the Contact Information window (while a contact is
  // current) or the main window shows again.
  void closeEvent(QCloseEvent* event) override;

 private:
  QRadioButton* searchOption(SearchType type);
  void connectHandlers();
  std::vector<int> selectedRows() const;
  std::optional<std::vector<int>> recordsToPrint();
  // The records and the envelope choices the user answered; nothing when cancelled.
  struct EnvelopeJob {
    std::vector<int> records;
    ListEnvelopeRequest request;
  };
  std::optional<EnvelopeJob> envelopeJob();
  ReportRequest reportRequest() const;
  void copySelection();
  // Cancel in the error box: the list is cleared, the window closes, the main window shows.
  void giveUp();

  ContactListModel* model_;
  SearchType SearchType_ = SearchAll;
  QString SearchFor_;
  SortOrder SortOrder_ = FirstNameFirst;
};
