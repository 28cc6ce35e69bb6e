// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelmaker/EnvelopeActions.h"

#include "labelmaker/LabelMakerActions.h"
#include "printing/EnvelopeSizes.h"

namespace labelmaker {

void optLMEnvelope_Click(MainFormState& s) {
  selectLandscape(s);
  s.cboLMEnvelopeVisible = true;
  s.lblLMPosition.clear();
  const int index = s.cboLMEnvelopeIndex;
  s.EnvSize = index + 1;
  if (index >= 0 && index < 7) {
    s.txtLMLeftPad = QString::number(kEnvelopeSizes[index].clickLeft);
    s.txtLMToppad = QString::number(kEnvelopeSizes[index].clickTop);
    // Bold belongs to a chosen size; without this, coming back from Label stock (which hides
    // it) would leave the size chosen but Bold out of reach.
    s.chkBoldVisible = true;
  }
  s.lblLMEnvSizeVisible = false;
  s.focusLine = 1;
}

void cboLMEnvelope_Click(MainFormState& s, int index) {
  if (index < 0 || index >= 7) return;
  s.cboLMEnvelopeIndex = index;
  s.lblLMEnvSize = QString::fromLatin1(kEnvelopeSizes[index].text);
  s.EnvSize = index + 1;
  s.txtLMLeftPad = QString::number(kEnvelopeSizes[index].pickLeft);
  s.txtLMToppad = QString::number(kEnvelopeSizes[index].pickTop);
  s.chkBoldVisible = true;
  s.focusLine = 1;
}

void selectEnvelope(MainFormState& s) {
  s.optLMEnvelope = true;
  s.optLMLabel = false;
  optLMEnvelope_Click(s);
}

}  // namespace labelmaker
