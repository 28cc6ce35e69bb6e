// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tab into a group of option buttons lands on the option chosen in it, as in other desktop
// programs; the arrow keys still move within the group.
class QWidget;

// Applies to every option button of the window, now and whenever it is shown.
void tabLandsOnChosenOption(QWidget* window);
