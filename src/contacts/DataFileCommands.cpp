// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/DataFileCommands.h"

#include "core/FileNames.h"
#include "core/FileWrites.h"
#include "core/Platform.h"
#include "contacts/ContactFile.h"
#include "contacts/BirthdayCheck.h"
#include "contacts/FileReview.h"
#include "contacts/ContactSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace datafile {
namespace {

enum class Kind { New, Open };

// Renames a file of the folder unless the new name is taken.
void renameInFolder(const QString& folder, const QString& from, const QString& to) {
  const QDir dir(folder);
  files::renameNoReplace(nativeFileName(dir.filePath(from)), nativeFileName(dir.filePath(to)));
}

bool sameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return fa.absoluteFilePath() == fb.absoluteFilePath();
}

// Restores the uninstaller's file however the dialog ends.
struct UninstallerFileHidden {
  explicit UninstallerFileHidden(const QString& folder) : folder_(folder) { hideUninstallerFile(folder_); }
  ~UninstallerFileHidden() { restoreUninstallerFile(folder_); }
  QString folder_;
};

QString newFileFilter() {
  return QCoreApplication::translate("Messages", "Contacts file (.DAT)") + "|*.DAT|" +
         QCoreApplication::translate("Messages", "vCard file (.vcf)") + "|*.vcf";
}

// A new file typed without an extension gets ".DAT", or File > Open would not list it.
QString withDataExtension(const QString& chosen) {
  const QFileInfo info(chosen);
  if (info.exists() || !info.suffix().isEmpty()) return chosen;
  return chosen + ".DAT";
}

bool chooseAndOpen(Kind kind, ContactSession& session, Platform& platform, const QString& programFolder,
                   const SourceOpener& open) {
  QString chosen;
  {
    const UninstallerFileHidden hidden(programFolder);
    const bool isNew = kind == Kind::New;
    // A new file is a contacts file or, where vCard files can be opened, a vCard file.
    const QString filter = !open ? kFilter : isNew ? newFileFilter() : kOpenFilter;
    chosen = platform.openFileDialog({isNew ? QT_TRANSLATE_NOOP("Messages", "New contacts file")
                                            : QT_TRANSLATE_NOOP("Messages", "Open contacts file"),
                                      programFolder, filter, isNew ? QT_TRANSLATE_NOOP("Messages", "Create") : "",
                                      isNew && open});
  }
  if (chosen.isEmpty()) return false;
  chosen = withDataExtension(chosen);

  // The file already open is kept, unless it has been deleted or replaced meanwhile: then the
  // name stands for a new file, and our own lock must go before it can be opened.
  if (session.isOpen() && sameFile(session.path(), chosen) && session.file() && !session.file()->stillAtPath())
    session.close();
  // The new file is opened before the old one is let go, so a refusal keeps the old one.
  std::unique_ptr<ContactSource> opened;
  if (!(session.isOpen() && sameFile(session.path(), chosen))) {
    try {
      opened = open ? open(chosen) : ContactFile::open(chosen);
    } catch (const ContactFileRefused& refused) {
      platform.messageBox(refused.description, mb::OK + mb::Exclamation, refused.title);
      return false;
    }
    if (auto* file = dynamic_cast<ContactFile*>(opened.get())) filereview::reviewOpenedFile(*file, platform);
    if (const QString note = opened->openingNote(); !note.isEmpty())
      platform.messageBox(note, mb::OK + mb::Exclamation, QT_TRANSLATE_NOOP("Messages", "Cards not read"));
  }
  const ContactSource& file = opened ? *opened : session.source();
  const ReminderItems items = kind == Kind::New ? ReminderItems{false, true} : birthdays::reminderItemsOf(file);
  // The windows show the new caption and commands (the session says so); the main window
  // then lists the coming birthdays.
  session.adopt(std::move(opened), chosen, fileTitleOf(chosen), items.onEnabled, items.offEnabled);
  return true;
}

}  // namespace

QString fileTitleOf(const QString& path) { return QFileInfo(path).fileName().remove(".DAT"); }

QString captionOf(const ContactSession& session) {
  return session.isOpen() ? "Zentrova  [" + session.title() + "]" : QString("Zentrova");
}

bool mnuFileNew_Click(ContactSession& session, Platform& platform, const QString& programFolder,
                      const SourceOpener& open) {
  return chooseAndOpen(Kind::New, session, platform, programFolder, open);
}

bool mnuFileOpen_Click(ContactSession& session, Platform& platform, const QString& programFolder,
                       const SourceOpener& open) {
  return chooseAndOpen(Kind::Open, session, platform, programFolder, open);
}

void mnuFileClose_Click(ContactSession& session) { session.close(); }

void hideUninstallerFile(const QString& programFolder) {
  // Never over an existing .DAK: both names then stay as they are.
  renameInFolder(programFolder, "unins000.DAT", "unins000.DAK");
}

void restoreUninstallerFile(const QString& programFolder) { renameInFolder(programFolder, "unins000.DAK", "unins000.DAT"); }

}  // namespace datafile
