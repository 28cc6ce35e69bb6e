#pragma once
// The one failure rule of every print job: a cancelled print dialog ends the job quietly;
// any other failure abandons the document and says the printer has a problem.
#include "core/Platform.h"
#include "printing/JobResult.h"
#include "printing/PrintDevice.h"
#include "printing/PrintSurface.h"

#include <functional>

inline const QString kPrinterProblem = "A printer problem exists.  Check printer.";

// Printed when the body ran to its end and the surface ended the job (a PDF file is then in
// place), Refused when the print dialog was cancelled, Failed after any other failure: the
// printer message, or for a file that could not be written its path and the reason.
JobResult runPrintJob(Platform& platform, PrintSurface& surface, const std::function<void()>& body,
                 const QString& title = "Printer error");
