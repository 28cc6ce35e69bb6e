// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's envelope handlers: clicking Envelope and picking a size.
#include "labelmaker/MainFormState.h"

namespace labelmaker {

void optLMEnvelope_Click(MainFormState& s);
void cboLMEnvelope_Click(MainFormState& s, int index);
void selectEnvelope(MainFormState& s);

}  // namespace labelmaker
