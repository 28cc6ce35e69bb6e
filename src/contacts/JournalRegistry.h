// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's list of pending journals: for each journal not yet removed, the device and
// inode of its data file and where the journal is. Opening a contact file looks here by
// device and inode, so a journal written through one name (a hard link in another folder)
// is found through any other. One line per journal in $XDG_STATE_HOME/zentrova/journals
// (~/.local/state/zentrova/journals). Other users' lists are not seen.
//
// It only helps: a missing, unreadable or damaged list never stops an open or a change, and
// nothing here throws. Entries whose journal is gone are dropped at the next write.
#include <QByteArray>
#include <vector>

namespace journalregistry {

// The list's file; empty when there is no home folder to keep it in.
QByteArray path();

void add(quint64 device, quint64 inode, const QByteArray& journal);
void remove(quint64 device, quint64 inode, const QByteArray& journal);
// The journals entered for the file with this device and inode (absolute paths).
std::vector<QByteArray> journalsOf(quint64 device, quint64 inode);

}  // namespace journalregistry
