#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"

int runOnContactFile(const char* command, const QString& path, QTextStream& err,
                     const std::function<int(const ContactFile&)>& body) {
  try {
    const auto file = ContactFile::openForReading(path);
    return body(*file);
  } catch (const ContactFileRefused& refused) {
    err << "zentrova " << command << ": " << refused.description << Qt::endl;
    return kExitRefused;
  } catch (const AppError& e) {
    err << "zentrova " << command << ": " << path << ": " << e.description << Qt::endl;
    return kExitFailure;
  }
}
