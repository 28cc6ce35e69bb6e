// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliListOptions.h"

#include "cli/CommandLine.h"
#include "contacts/ContactFile.h"
#include "exchange/ContactImport.h"

#include <QFileInfo>

namespace {

QString fieldNames() {
  QStringList names;
  for (const SearchOption& o : kSearchOptions)
    if (o.type != SearchAll) names << QString::fromLatin1(o.name);
  return names.join(", ");
}

// Takes --search FIELD TEXT and --sort out of args; the rest is left for CliArgs.
std::optional<QString> takeCriteria(QStringList& args, ListCriteria& c) {
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == "--") return std::nullopt;
    if (args[i] == "--search") {
      if (i + 2 >= args.size()) return QString("--search needs a field and a text");
      const QString field = args[i + 1];
      const auto option = std::find_if(kSearchOptions.begin(), kSearchOptions.end(), [&](const SearchOption& o) {
        return o.type != SearchAll && field == QLatin1String(o.name);
      });
      if (option == kSearchOptions.end()) return "unknown search field " + field + " (one of " + fieldNames() + ")";
      c.searchType = option->type;
      c.searchFor = args[i + 2];
      args.remove(i, 3);
      --i;
    } else if (args[i] == "--sort") {
      if (i + 1 >= args.size() || (args[i + 1] != "first" && args[i + 1] != "last"))
        return QString("--sort needs first or last");
      c.sortOrder = args[i + 1] == "last" ? LastNameFirst : FirstNameFirst;
      args.remove(i, 2);
      --i;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ListCommand> readListCommand(const char* command, const QStringList& args, const QSet<QString>& valued,
                                           const QSet<QString>& flags, QTextStream& err) {
  QStringList rest = args;
  ListCriteria criteria;
  if (const auto problem = takeCriteria(rest, criteria)) {
    err << "zentrova " << command << ": " << *problem << Qt::endl;
    return std::nullopt;
  }
  CliArgs a(rest, valued, flags);
  if (!a.ok() || a.positional().size() != 1) {
    err << "zentrova " << command << ": " << (a.ok() ? QString("needs one data file") : a.error()) << Qt::endl;
    return std::nullopt;
  }
  return ListCommand{a, criteria};
}

int runOnContactList(const char* command, const ListCommand& c, QTextStream& err,
                     const std::function<int(const ContactFile&, const std::vector<ListEntry>&)>& body) {
  const QString path = c.args.positional()[0];
  const auto withList = [&](const ContactFile& file) {
    const LoadedList list = loadContactList(file, c.criteria);
    if (list.failure) std::rethrow_exception(list.failure);  // reported by the caller
    return body(file, list.entries);
  };
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix != "csv" && suffix != "vcf") return runOnContactFile(command, path, err, withList);
  // A phone's or webmail's export listed as it is: read as the import reads it, into memory,
  // so the list, report and labels see a contact file like any other and nothing is written.
  try {
    const auto file = ContactFile::inMemory(path, contactsOfFile(path));
    return withList(*file);
  } catch (const ContactFileRefused& refused) {
    err << "zentrova " << command << ": " << refused.description << Qt::endl;
    return kExitRefused;
  } catch (const AppError& e) {
    err << "zentrova " << command << ": " << path << ": " << e.description << Qt::endl;
    return e.is(Err::FileNotFound) ? kExitRefused : kExitFailure;
  }
}

std::optional<PdfOptions> readPdfOptions(const char* command, const CliArgs& a, QTextStream& err) {
  const auto pdf = a.value("--pdf");
  const auto copies = parseInt(a.value("--copies").value_or("1"), 1, 999);
  if (!pdf || pdf->isEmpty() || !copies) {
    err << "zentrova " << command << ": needs --pdf, and --copies from 1 to 999" << Qt::endl;
    return std::nullopt;
  }
  return PdfOptions{*pdf, *copies};
}
