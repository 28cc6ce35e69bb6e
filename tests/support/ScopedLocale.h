// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test that runs under another locale or environment puts the old one back when it ends,
// so the next test in the same process starts as every test does (en_US, TestMain.cpp).
#include <QByteArray>
#include <QLocale>

// QLocale() for the code under test, in this process.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
  ~ScopedLocale() { QLocale::setDefault(saved_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale saved_;
};

// An environment variable for the programs a test starts.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, saved_);
    else
      qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray saved_;
};
