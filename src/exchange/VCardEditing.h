// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A contact changed in its card: only the properties that carry a changed value are
// rewritten, in place, keeping their group, their parameters and the components the program
// does not show (a post-office box, a second given name); every other line stays byte for
// byte, in its order, folded as it was. A property that was missing is added before END.
#include "contacts/Contact.h"

#include <QByteArray>
#include <QByteArrayView>

namespace vcard {

// The card's birthday reminder setting (kReminderPropertyName), written only on the cards
// the reminder switch or an edit touches. A card without it has reminders on.
bool reminderOf(QByteArrayView card);

// `card` (one card's bytes, as the file holds them) with the values of `after` where they
// differ from `before` (the card as read).
QByteArray editedCard(const QByteArray& card, const Contact& before, const Contact& after);
// A new card (3.0) for the contact, lines ended with lineEnd.
QByteArray newCard(const Contact& contact, const QByteArray& lineEnd);

}  // namespace vcard
