#include "printing/PrintFailure.h"

#include "core/AppError.h"
#include "core/ErrorBox.h"

JobResult runPrintJob(Platform& platform, PrintSurface& surface, const std::function<void()>& body,
                 const QString& title) {
  try {
    body();
    return JobResult::Printed;
  } catch (...) {
    const AppError error = toAppError(std::current_exception());
    try {
      if (error.number == kCancelError) {
        surface.endDoc();
        return JobResult::Refused;
      }
      surface.killDoc();
    } catch (...) {
      // The document is already lost; the message below is what matters.
    }
    platform.messageBox(kPrinterProblem, mb::Exclamation, title);
    return JobResult::Failed;
  }
}
