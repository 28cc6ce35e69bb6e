// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lower layers hand their messages over in English; those marked with
// QT_TRANSLATE_NOOP("Messages", ...) appear in the user's language where a window shows them.
// A text made up at run time has no translation and stays as it is.
#include <QCoreApplication>
#include <QString>

inline QString shownText(const QString& english) {
  return QCoreApplication::translate("Messages", english.toUtf8().constData());
}
