#include "printing/PrintFailure.h"

#include "core/AppError.h"
#include "core/ErrorBox.h"
#include "printing/PdfOutputFile.h"

namespace {

// A file that cannot be written is no printer problem: the message says which file, and why.
QString failureText(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OutputFileError& e) {
    return e.description;
  } catch (...) {
    return kPrinterProblem;
  }
}

}  // namespace

JobResult runPrintJob(Platform& platform, PrintSurface& surface, const std::function<void()>& body,
                 const QString& title) {
  try {
    body();
    surface.endJob();
    return JobResult::Printed;
  } catch (...) {
    const AppError error = toAppError(std::current_exception());
    const QString text = failureText(std::current_exception());
    try {
      if (error.number == kCancelError) {
        surface.endDoc();
        return JobResult::Refused;
      }
      surface.killDoc();
    } catch (...) {
      // The document is already lost; the message below is what matters.
    }
    platform.messageBox(text, mb::Exclamation, title);
    return JobResult::Failed;
  }
}
