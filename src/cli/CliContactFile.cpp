#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "contacts/FileReview.h"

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
  } catch (const AppError& e) {
    err << "zentrova " << command << ": " << path << ": " << e.description << Qt::endl;
    // A file that is not there is a wrong input; one that cannot be read is a failure.
    return e.is(Err::FileNotFound) ? kExitRefused : kExitFailure;
  }
}
