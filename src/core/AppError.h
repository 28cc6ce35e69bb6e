#pragma once
// A run-time failure raised into a handler, with the error number and description the
// run-time error box shows.
#include <QString>
#include <exception>

struct AppError : std::exception {
  int number = 0;
  QString description;
  AppError(int n, QString d) : number(n), description(std::move(d)) {}
  const char* what() const noexcept override { return "AppError"; }
};

// The print dialog's Cancel button raises this error; print jobs end silently on it.
inline constexpr int kCancelError = 32755;
