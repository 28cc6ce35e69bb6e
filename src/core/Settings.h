// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the program keeps between runs, in the user's settings store (organisation and
// program "Zentrova", section "Settings"). Each value is one typed key in the table below and
// nothing else opens the store, so a new setting is one line here. A value that is missing, or
// that does not read as its key's type (edited by hand, written by another version), reads as
// the key's fallback.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>
#include <type_traits>

class QSettings;

// A key's fallback is a literal: text as a C string, so the table stays constexpr.
template <typename T>
struct SettingFallback {
  using type = T;
};
template <>
struct SettingFallback<QString> {
  using type = const char*;
};
template <>
struct SettingFallback<QByteArray> {
  using type = const char*;
};

template <typename T>
struct SettingKey {
  const char* name;  // under the section "Settings"
  typename SettingFallback<T>::type fallback{};

  T fallbackValue() const {
    if constexpr (std::is_same_v<T, QString>)
      return QString::fromUtf8(fallback);
    else if constexpr (std::is_same_v<T, QByteArray>)
      return QByteArray(fallback);
    else
      return fallback;
  }
};

namespace setting {

// The label product last chosen in the main window; empty before any choice.
inline constexpr SettingKey<QString> kLabelSheet{"LabelSheet"};

// The main window's frame at the last exit, and the whole geometry the window system restores.
inline constexpr SettingKey<int> kMainLeft{"MainLeft"}, kMainTop{"MainTop"}, kMainWidth{"MainWidth"},
    kMainHeight{"MainHeight"};
inline constexpr SettingKey<QByteArray> kMainGeometry{"MainGeometry"};

// The web look-ups' addresses, so a user can point them at another site.
inline constexpr SettingKey<QString> kPeopleFinderAddress{"PeopleFinderAddress", "https://www.whitepages.com/"};
inline constexpr SettingKey<QString> kZipFinderAddress{"ZipFinderAddress",
                                                       "https://tools.usps.com/zip-code-lookup.htm?byaddress"};

// The country letters are sent from (two letters); empty until chosen in the Settings window,
// when the locale's territory stands in.
inline constexpr SettingKey<QString> kHomeCountry{"HomeCountry"};

// The sender's return address for envelopes: up to four lines (name, street, town line,
// country), one a line; empty until saved.
inline constexpr SettingKey<QString> kReturnAddress{"ReturnAddress"};

// Per printer name: how far its pages are moved (millimetres right and down) and stretched
// (percent across and down) to make up for how that printer feeds and draws paper.
inline constexpr SettingKey<double> kPrinterOffsetX{"PrinterOffsetX"}, kPrinterOffsetY{"PrinterOffsetY"},
    kPrinterScaleX{"PrinterScaleX"}, kPrinterScaleY{"PrinterScaleY"};
// The Settings window shows those offsets in inches rather than millimetres.
inline constexpr SettingKey<bool> kAlignmentInches{"AlignmentInches"};

}  // namespace setting

class Settings {
 public:
  // The user's settings store (tests move it with QSettings::setPath or XDG_CONFIG_HOME).
  Settings();
  // An INI file of its own.
  explicit Settings(const QString& iniFile);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // `item` keeps one value per thing named (a printer, say) under the same key.
  template <typename T>
  T get(const SettingKey<T>& key, const QString& item = {}) const {
    const QVariant stored = value(key.name, item);
    T out{};
    if (stored.isValid() && QMetaType::convert(stored.metaType(), stored.constData(), QMetaType::fromType<T>(), &out))
      return out;
    return key.fallbackValue();
  }

  template <typename T>
  void set(const SettingKey<T>& key, const T& value, const QString& item = {}) {
    setValue(key.name, item, QVariant::fromValue(value));
  }

  // Writes what was set to disk now rather than when the object goes.
  void sync();

 private:
  QVariant value(const char* name, const QString& item) const;
  void setValue(const char* name, const QString& item, const QVariant& value);

  std::unique_ptr<QSettings> store_;
};
