// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"

#include <QSettings>
#include <QUrl>

namespace {

// Where every key has always been stored; existing users' settings load from here.
QString storedKey(const char* name, const QString& item) {
  QString key = QStringLiteral("Settings/") + QLatin1String(name);
  // A name may hold the store's group separators ('/' or '\'): percent-encoded, it stays one key.
  if (!item.isEmpty()) key += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(item, " "));
  return key;
}

}  // namespace

Settings::Settings() : store_(std::make_unique<QSettings>(QStringLiteral("Zentrova"), QStringLiteral("Zentrova"))) {}

Settings::Settings(const QString& iniFile) : store_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

Settings::~Settings() = default;

void Settings::sync() { store_->sync(); }

QVariant Settings::value(const char* name, const QString& item) const { return store_->value(storedKey(name, item)); }

void Settings::setValue(const char* name, const QString& item, const QVariant& value) {
  store_->setValue(storedKey(name, item), value);
}
