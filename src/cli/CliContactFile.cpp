// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"
#include "core/OutputFile.h"
#include "contacts/ContactFile.h"
#include "contacts/FileReview.h"

QString escapedControls(const QString& field, bool keepTabs) {
  QString out;
  out.reserve(field.size());
  for (const QChar c : field) {
    if (c.category() != QChar::Other_Control || (keepTabs && c == u'\t')) out += c;
    else if (c == u'\n') out += "\\n";
    else if (c == u'\r') out += "\\r";
    else if (c == u'\t') out += "\\t";
    else out += QString("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
  }
  return out;
}

int runOnContactFile(const char* command, const QString& path, QTextStream& err,
                     const std::function<int(const ContactFile&)>& body) {
  try {
    const auto file = ContactFile::openForReading(path);
    // Commands only read: an incomplete or damaged contact is reported and left alone.
    if (const QString tail = filereview::incompleteTailText(*file); !tail.isEmpty())
      err << "zentrova " << command << ": warning: " << tail << " It is left out." << Qt::endl;
    if (const QString damaged = filereview::damagedRecordsText(*file); !damaged.isEmpty())
      err << "zentrova " << command << ": warning: " << damaged << Qt::endl;
    return body(*file);
  } catch (const ContactFileRefused& refused) {
    err << "zentrova " << command << ": " << refused.description << Qt::endl;
    return kExitRefused;
  } catch (const OutputFileError& e) {
    // It names the file it could not write, which is not the contact file.
    err << "zentrova " << command << ": " << e.description << Qt::endl;
    return kExitFailure;
  } catch (const AppError& e) {
    err << "zentrova " << command << ": " << path << ": " << e.description << Qt::endl;
    // A file that is not there is a wrong input; one that cannot be read is a failure.
    return e.is(Err::FileNotFound) ? kExitRefused : kExitFailure;
  }
}
