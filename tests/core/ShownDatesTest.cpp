// SPDX-License-Identifier: GPL-3.0-or-later
// Dates as a person reads and types them: the program's own US forms under en_US and with no
// locale, the locale's short date elsewhere.
#include "core/ShownDates.h"
#include "editing/FieldChecks.h"
#include "support/ScopedLocale.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(ShownDates, UsFormsUnderEnUsTheLocalesShortDateElsewhere) {
  struct Case {
    const char* locale;
    const char* date;         // 7 December 2026, full
    const char* localeDate;   // the same, the detail page's form
    const char* monthDay;
    const char* weekday;      // the birthday window's column
    const char* form;         // caption of the birthdate box
    const char* birthdate;    // 10 April 1980 in the box
    const char* example;      // the end of the format message
    const char* noYear;       // 10 April, its year not known
  };
  const Case cases[] = {
      {"en_US", "12/07/2026", "12/7/26", "12/07", "Mon 12/07", "MM/DD/YYYY", "04/10/1980", "04/10/1980", "04/10"},
      {"C", "12/07/2026", "7 Dec 2026", "12/07", "Mon 12/07", "MM/DD/YYYY", "04/10/1980", "04/10/1980", "04/10"},
      {"de_DE", "07.12.26", "07.12.26", "07.12", "Mo. 07.12", "DD.MM.YYYY", "10.04.1980", "10.04.1980", "10.04"},
      {"en_GB", "07/12/2026", "07/12/2026", "07/12", "Mon 07/12", "DD/MM/YYYY", "10/04/1980", "10/04/1980", "10/04"},
      {"ja_JP", "2026/12/07", "2026/12/07", "12/07", "月 12/07", "YYYY/MM/DD", "1980/04/10", "1980/04/10", "04/10"},
  };
  const QDate day(2026, 12, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const ScopedLocale locale(c.locale);
    EXPECT_EQ(shown::date(day), QString::fromUtf8(c.date));
    EXPECT_EQ(shown::localeDate(day), QString::fromUtf8(c.localeDate));
    EXPECT_EQ(shown::monthDay(day), QString::fromUtf8(c.monthDay));
    EXPECT_EQ(shown::weekdayMonthDay(day), QString::fromUtf8(c.weekday));

    // A birthdate is shown and typed in one form and kept as MM/DD/YYYY.
    EXPECT_EQ(shown::birthdateForm(), c.form);
    EXPECT_EQ(shown::birthdateLength(), 10);
    EXPECT_EQ(shown::birthdateShown("04/10/1980"), c.birthdate);
    EXPECT_EQ(shown::birthdateTyped(c.birthdate), "04/10/1980");
    EXPECT_EQ(shown::birthdateShown("04/10"), c.noYear);
    EXPECT_EQ(shown::birthdateTyped(c.noYear), "04/10");
    EXPECT_EQ(shown::birthdateShown("ab/cd/1980"), "ab/cd/1980");  // not a date: left for the checks
    EXPECT_EQ(shown::birthdateTyped("10.4.1980"), "10.4.1980");
    EXPECT_EQ(shown::birthdateFormatMessage(),
              QString("Date must be in format %1   Example: April 10, 1980 is %2").arg(c.form, c.example));

    const QString typing = shown::birthdateTypingPattern();
    if (shown::usDates()) {
      EXPECT_EQ(shown::birthdateFormatMessage(), kDateFormatMessage);
      EXPECT_TRUE(typing.isEmpty());  // anything may be typed; the save checks it
      continue;
    }
    // Another form's digits cannot be typed where they would be read another way.
    const QRegularExpression box(typing);
    const QString birthdate = QString::fromUtf8(c.birthdate);
    for (qsizetype n = 0; n <= birthdate.size(); ++n) EXPECT_TRUE(box.match(birthdate.left(n)).hasMatch()) << n;
    if (birthdate != "10/04/1980") {
      EXPECT_FALSE(box.match("04/10/1980").hasMatch());
    }
    EXPECT_FALSE(box.match(birthdate + "1").hasMatch());
    if (birthdate.endsWith(".1980")) {
      EXPECT_EQ(shown::birthdateTyped("10.04."), "04/10");  // as day and month are written there
    }
    EXPECT_FALSE(box.match("١٠.٠٤.١٩٨٠").hasMatch());  // digits of another script are not stored
  }
}

// The locale's order holds where its short date has one-digit fields, text around the numbers
// or marks of writing direction; a pattern that is not three numbers shows ISO dates.
TEST(ShownDates, ShortDatesOfOtherShapesKeepTheirOrder) {
  struct Case {
    const char* locale;
    const char* form;
    const char* birthdate;
  };
  const Case cases[] = {
      {"hu_HU", "YYYY. MM. DD", "1980. 04. 10"},  // the closing full stop is left out
      {"bg_BG", "DD.MM.YYYY", "10.04.1980"},      // "7.12.26 г.": the year's word is left out
      {"ar_EG", "DD/MM/YYYY", "10/04/1980"},      // right-to-left marks between the numbers
      {"sv_SE", "YYYY-MM-DD", "1980-04-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const ScopedLocale locale(c.locale);
    EXPECT_EQ(shown::birthdateForm(), c.form);
    EXPECT_EQ(shown::birthdateShown("04/10/1980"), c.birthdate);
    EXPECT_EQ(shown::birthdateTyped(c.birthdate), "04/10/1980");
  }
}
