// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Zentrova folder for the user's own files: the file dialogs start there, exports are
// written there. $ZENTROVA_HOME when set, else ~/Documents/Zentrova; created when missing.
#include <QString>

QString programFolder();
