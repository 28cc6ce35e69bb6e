// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/FileReview.h"

#include "core/Platform.h"
#include "contacts/ContactFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace filereview {
namespace {

constexpr int kNamedRecords = 10;  // a longer list would only hide the message's point

QString nameOf(const ContactFile& file) { return QFileInfo(file.path()).fileName(); }

// Joins the record numbers for a message: {7} gives "7", {3, 7} gives "3 and 7", {1, 2, 3} gives
// "1, 2 and 3", and twelve records name the first ten and end "and 2 more". The list must hold at
// least one number, and damagedRecordsText calls it only then.
QString recordList(const std::vector<int>& records) {
  QStringList named;
  for (int n : records) {
    if (named.size() == kNamedRecords) break;
    named << QString::number(n);
  }
  const qsizetype more = qsizetype(records.size()) - named.size();
  if (more > 0) return QCoreApplication::translate("Messages", "%1 and %2 more").arg(named.join(", ")).arg(more);
  if (named.size() == 1) return named.front();
  const QString last = named.takeLast();
  return QCoreApplication::translate("Messages", "%1 and %2").arg(named.join(", "), last);
}

}  // namespace

QString incompleteTailText(const ContactFile& file) {
  if (file.incompleteTailBytes() == 0) return {};
  // The byte count fills %1, and the file's name without its folder fills %2.
  return QCoreApplication::translate("Messages", "The last %1 bytes of %2 are an incomplete contact.").arg(file.incompleteTailBytes()).arg(nameOf(file));
}

QString damagedRecordsText(const ContactFile& file) {
  const std::vector<int>& damaged = file.damagedRecords();
  if (damaged.empty()) return {};
  // The wording is picked by the count of damaged records. QT_TRANSLATE_NOOP only marks both texts
  // for translation; translate() below looks up the one that was chosen.
  const char* text = damaged.size() == 1
                         ? QT_TRANSLATE_NOOP("Messages", "Record %1 of %2 is damaged: a field separator or the line end "
                                                         "is not where it belongs. It is shown as stored.")
                         : QT_TRANSLATE_NOOP("Messages", "Records %1 of %2 are damaged: a field separator or the line "
                                                         "end is not where it belongs. They are shown as stored.");
  return QCoreApplication::translate("Messages", text).arg(recordList(damaged), nameOf(file));
}

// Works in order: the journal notes, then the tail question, then the damaged records, each in its
// own message box. The damaged-record text is built after any tail removal.
void reviewOpenedFile(ContactFile& file, Platform& platform) {
  for (const ContactFile::Note& note : file.openingNotes())
    platform.messageBox(note.text, mb::OK + mb::Exclamation, note.title);
  if (const QString tail = incompleteTailText(file); !tail.isEmpty()) {
    const QString question =
        tail + "\n\n" +
        QCoreApplication::translate("Messages", "Remove them? A copy of the whole file is kept as %1 first.")
            .arg(QFileInfo(file.backupPath()).fileName());
    // Only Yes removes the tail. removeIncompleteTail may throw, and then the damaged-record
    // message is not shown.
    if (platform.messageBox(question, mb::YesNo + mb::Question, QT_TRANSLATE_NOOP("Messages", "Incomplete contact")) == MsgResult::Yes)
      file.removeIncompleteTail();
  }
  if (const QString damaged = damagedRecordsText(file); !damaged.isEmpty())
    platform.messageBox(damaged, mb::OK + mb::Exclamation, QT_TRANSLATE_NOOP("Messages", "Damaged contact"));
}

}  // namespace filereview
