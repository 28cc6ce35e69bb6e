// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorBox.h"

#include <QCoreApplication>

// %2 and %3 are filled in one arg call, so a percent sign inside the description is never read as
// a place for whom.
QString runTimeErrorText(const AppError& error, const QString& whom) {
  return QCoreApplication::translate("Messages", "An error has occurred. Error number %1 -- %2.  Try again, or notify %3.")
      .arg(error.number)
      .arg(error.description, whom);
}

MsgResult showRunTimeError(Platform& platform, const AppError& error, const QString& whom) {
  return platform.messageBox(runTimeErrorText(error, whom), mb::RetryCancel, QT_TRANSLATE_NOOP("Messages", "Error"));
}

AppError toAppError(std::exception_ptr e) {
  // AppError is caught before std::exception, its base, so it keeps its own number; bad_alloc
  // becomes 7, any other std::exception 51 with its what() text, and anything else 51.
  try {
    std::rethrow_exception(e);
  } catch (const AppError& a) {
    return a;
  } catch (const std::bad_alloc&) {
    return AppError{Err::OutOfMemory};
  } catch (const std::exception& x) {
    return AppError{Err::Internal, QString("Internal error (%1)").arg(QString::fromLocal8Bit(x.what()))};
  } catch (...) {
    return AppError{Err::Internal};
  }
}

void guarded(Platform& platform, const std::function<void()>& body,
             const std::function<void()>& onRetry, const std::function<void()>& onCancel,
             const QString& whom) {
  try {
    body();
  } catch (...) {
    const AppError error = toAppError(std::current_exception());
    const MsgResult answer = showRunTimeError(platform, error, whom);
    // Any answer but Retry, such as closing the box, counts as Cancel; a throw from either step
    // ends here.
    try {
      if (answer == MsgResult::Retry) {
        if (onRetry) onRetry();
      } else if (onCancel) {
        onCancel();
      }
    } catch (...) {
      // The recovery step itself failed; the box already told the user.
    }
  }
}
