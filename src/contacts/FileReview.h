// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What opening a contact file found that the user should hear about: what it did with a
// journal it found (ContactFile::openingNotes), an incomplete contact at the end (offered for
// removal, a copy kept first) and damaged records, shown as stored.
#include <QString>

class ContactFile;
class Platform;

namespace filereview {

// "The last 52 bytes of Friends.DAT are an incomplete contact."; "" when there is none.
QString incompleteTailText(const ContactFile& file);
// "Record 7 of Friends.DAT is damaged: ..."; "" when every record is whole.
QString damagedRecordsText(const ContactFile& file);

// Shows the opening's notes, asks once whether to remove an incomplete contact (Yes keeps NAME.bak, then removes it;
// No leaves the bytes as they are) and names the damaged records. Throws AppError when the
// removal fails; the file is then unchanged.
void reviewOpenedFile(ContactFile& file, Platform& platform);

}  // namespace filereview
