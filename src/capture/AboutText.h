// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the About window says, in English; the window shows it in the user's language.
#include <QCoreApplication>
#include <QString>

namespace capture {

inline const QString kProgramTitle = "Zentrova";

inline const char* const kProgramDescription = QT_TRANSLATE_NOOP(
    "frmLMAbout",
    "Zentrova prints mailing labels on the common Letter and A4 label sheets (Avery 5160 and 8160 "
    "among them), return-address labels on "
    "80-up sheets (Avery 5167), envelopes in seven sizes and Code 128 barcode labels from the lines "
    "you type, and keeps a contacts file from which it prints labels, a contacts report and "
    "contact detail pages.");

inline const char* const kProgramDisclaimer = QT_TRANSLATE_NOOP(
    "frmLMAbout",
    "This program is provided as is, without warranty of any kind. Print a test sheet on plain "
    "paper before printing on label stock or envelopes. Keep a copy of your contacts files.");

inline const char* const kProgramLicence = QT_TRANSLATE_NOOP("frmLMAbout", "Licence: GPL-3.0-or-later");

// "Version 5.1.0": major, minor and revision as plain decimal numbers.
inline QString versionText(int major, int minor, int revision) {
  return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

// The version of this build, the project's version in the build file: "1.1.0".
inline QString versionNumber() {
  return QStringLiteral("%1.%2.%3").arg(ZENTROVA_VERSION_MAJOR).arg(ZENTROVA_VERSION_MINOR).arg(ZENTROVA_VERSION_PATCH);
}

inline QString versionText() { return QCoreApplication::translate("frmLMAbout", "Version %1").arg(versionNumber()); }

}  // namespace capture
