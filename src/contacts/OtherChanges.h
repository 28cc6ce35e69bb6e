// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file another program changed while it was open here is never saved over unasked.
class ContactSession;
class Platform;

// Before a change to the open address book: when another program changed its file since it
// was read here, asks whether to save the change into the file as it now is (the other
// program's changes to other contacts stay). False: the user said No, and nothing is saved.
bool confirmOverOtherChanges(ContactSession& session, Platform& platform);
