#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// The locale the app's texts are written in: English until a translation is installed, then the
// translation's (with the system's country when it speaks the same language). Dates and times
// shown among the texts use its month and weekday names, so an English text never gets a German
// month nor a German text an English one.
[[nodiscard]] QLocale textLocale();
void setTextLocale(const QLocale& locale);

// `pattern` is a QLocale date pattern that goes through the translations itself (German puts the
// day before the month); the names come from the text locale.
[[nodiscard]] QString localDate(QDate date, const QString& pattern);
[[nodiscard]] QString localDateTime(const QDateTime& time, const QString& pattern);
