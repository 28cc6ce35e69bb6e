// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliReporter.h"
#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "contacts/FileReview.h"

int runOnContactFile(const CliReporter& report, const QString& path,
                     const std::function<int(const ContactFile&)>& body) {
  return report.guarded(path, [&] {
    const auto file = ContactFile::openForReading(path);
    for (const ContactFile::Note& note : file->openingNotes()) report.warn(note.text);
    // Commands only read: an incomplete or damaged contact is reported and left alone.
    if (const QString tail = filereview::incompleteTailText(*file); !tail.isEmpty())
      report.warn(tail + " It is left out.");
    if (const QString damaged = filereview::damagedRecordsText(*file); !damaged.isEmpty()) report.warn(damaged);
    return body(*file);
  });
}
