// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run-time error box and the one place handlers catch failures.
#include "core/AppError.h"
#include "core/Platform.h"

#include <functional>
#include <new>
#include <stdexcept>

// "An error has occurred. Error number N -- description.  Try again, or notify <whom>."
QString runTimeErrorText(const AppError& error, const QString& whom = "author");

// Shows the box (title "Error", Retry and Cancel) and returns the button pressed.
MsgResult showRunTimeError(Platform& platform, const AppError& error,
                           const QString& whom = "author");

// Turns anything thrown into the AppError the box shows.
AppError toAppError(std::exception_ptr e);

// Runs a handler body. A failure shows the run-time error box; Retry then calls onRetry,
// Cancel calls onCancel (either may be empty). Nothing escapes.
void guarded(Platform& platform, const std::function<void()>& body,
             const std::function<void()>& onRetry, const std::function<void()>& onCancel,
             const QString& whom = "author");

// The one guard every window runs its handlers in: a failure shows the run-time error box,
// then Retry and Cancel do what the window's rule says (nothing, by default: the handler
// just ends). A window keeps one, set up with its rule, and calls it with each body.
struct HandlerGuard {
  Platform& platform;
  std::function<void()> onRetry = {};
  std::function<void()> onCancel = {};
  QString whom = "author";

  void operator()(const std::function<void()>& body) const { guarded(platform, body, onRetry, onCancel, whom); }
};
