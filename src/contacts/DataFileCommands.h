// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > New, Open and Close of the main window, as plain functions over the session.
// Run-time failures are thrown (AppError); the window applies its Retry/Cancel rule.
#include <QString>
#include <functional>
#include <memory>

class Platform;
class ContactSession;
class ContactSource;

namespace datafile {

inline const QString kFilter = "Data Files (*.DAT)|*.DAT";
// File > Open also takes the address books of other programs, read only.
inline const QString kOpenFilter =
    "Contact Files (*.DAT;*.vcf;*.csv)|*.DAT;*.vcf;*.csv|Data Files (*.DAT)|*.DAT|vCard Files (*.vcf)|*.vcf|"
    "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*";

// Opens the address book a path names, whatever its kind; throws as ContactFile::open does.
using SourceOpener = std::function<std::unique_ptr<ContactSource>(const QString& path)>;

// The name without its folder, every ".DAT" removed (case-sensitive): Friends.DAT -> Friends.
QString fileTitleOf(const QString& path);

// "Zentrova  [Friends]" while a file is open, else "Zentrova".
QString captionOf(const ContactSession& session);

// Choose a file in the dialog and open it (a new name creates an empty file). New sets
// reminders on; Open sets them from the file (its caller then lists the coming birthdays,
// birthdays::comingBirthdays). Cancelling, or a file that is refused (not a contact file,
// open elsewhere), keeps the open file. Returns true when a file was opened.
// New creates what `open` opens by the name's extension: a contacts file (.DAT) or a vCard
// file (.vcf); without it, contact files only.
bool mnuFileNew_Click(ContactSession& session, Platform& platform, const QString& programFolder,
                      const SourceOpener& open = {});
// Open takes what `open` opens (without it, contact files only).
bool mnuFileOpen_Click(ContactSession& session, Platform& platform, const QString& programFolder,
                       const SourceOpener& open = {});

void mnuFileClose_Click(ContactSession& session);

// The uninstaller keeps a file named unins000.DAT in the Zentrova folder; it is hidden from
// the file dialogs under the name unins000.DAK while they are shown.
void hideUninstallerFile(const QString& programFolder);
void restoreUninstallerFile(const QString& programFolder);

}  // namespace datafile
