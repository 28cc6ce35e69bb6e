// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one failure rule of every print job: a cancelled print dialog ends the job quietly;
// any other failure abandons the document and says the printer has a problem.
#include "core/Platform.h"
#include "printing/JobResult.h"
#include "printing/PrintDevice.h"
#include "printing/PrintSurface.h"

#include <functional>

inline const QString kPrinterProblem = QT_TRANSLATE_NOOP("Messages", "A printer problem exists.  Check printer.");

// The body's own result once it ran to its end and the surface ended the job (a PDF file is
// then in place when it printed); Refused when the print dialog was cancelled (quietly) or
// the file chosen is one the job reads (OutputIsInputError, said as a failure is); Failed
// after any other failure: the printer message, or for a file that could not be written its
// path and the reason.
JobResult runPrintJob(Platform& platform, PrintSurface& surface, const std::function<JobResult()>& body,
                 const QString& title = "Printer error");
