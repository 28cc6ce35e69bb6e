// SPDX-License-Identifier: GPL-3.0-or-later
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

// The job would have written over what it reads: refused before anything was lost.
bool outputIsInput(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OutputIsInputError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

JobResult runPrintJob(Platform& platform, PrintSurface& surface, const std::function<JobResult()>& body,
                 const QString& title) {
  try {
    const JobResult result = body();
    surface.endJob();
    return result;
  } catch (...) {
    const AppError error = toAppError(std::current_exception());
    const QString text = failureText(std::current_exception());
    const bool refused = outputIsInput(std::current_exception());
    try {
      if (error.is(Err::Cancelled)) {
        surface.endDoc();
        return JobResult::Refused;
      }
      surface.killDoc();
    } catch (...) {
      // The document is already lost; the message below is what matters.
    }
    platform.messageBox(text, mb::Exclamation, title);
    return refused ? JobResult::Refused : JobResult::Failed;
  }
}
