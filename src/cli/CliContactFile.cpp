// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "contacts/FileReview.h"
#include "exchange/AddressBooks.h"

namespace {

// What opening found in a contact file, said as warnings.
void warnAboutFile(const CliReporter& report, const ContactFile* file) {
  // A null pointer, as from an address book that is not a contact file, gives no warnings.
  if (!file) return;
  for (const ContactFile::Note& note : file->openingNotes()) report.warn(note.text);
  // Commands only read: an incomplete or damaged contact is reported and left alone.
  if (const QString tail = filereview::incompleteTailText(*file); !tail.isEmpty())
    report.warn(tail + " It is left out.");
  // The damaged-records text is warned as it is, with nothing added, unlike the incomplete tail
  // above.
  if (const QString damaged = filereview::damagedRecordsText(*file); !damaged.isEmpty()) report.warn(damaged);
}

}  // namespace

// The open and `body` both run inside report.guarded for `path`, and its result is what the
// command returns.
int runOnContactFile(const CliReporter& report, const QString& path,
                     const std::function<int(const ContactFile&)>& body) {
  return report.guarded(path, [&] {
    const auto file = ContactFile::openForReading(path);
    warnAboutFile(report, file.get());
    return body(*file);
  });
}

// Any address book is opened. The contact-file warnings apply only when the source is a
// ContactFile, and the source's own opening note is warned after them when it is not empty.
int runOnAddressBook(const CliReporter& report, const QString& path,
                     const std::function<int(const ContactSource&)>& body) {
  return report.guarded(path, [&] {
    const auto source = openAddressBookForReading(path);
    warnAboutFile(report, dynamic_cast<const ContactFile*>(source.get()));
    if (const QString note = source->openingNote(); !note.isEmpty()) report.warn(note);
    return body(*source);
  });
}
