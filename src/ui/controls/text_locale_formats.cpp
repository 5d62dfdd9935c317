/*
 * Supplies a calendar locale name and pattern-based dates in the language of the texts.
 */
#include "ui/controls/text_locale_formats.h"

#include "foundation/text_locale.h"

QString TextLocale::calendarLocaleName() const
{
    const QLocale locale = textLocale();
    return locale.language() == QLocale::English ? QStringLiteral("en_GB") : locale.name();
}

QString TextLocale::formatDate(const QDateTime& date, const QString& pattern) const
{
    // Converts to local time first, since near midnight a UTC time can fall on another calendar
    // day.
    return localDate(date.toLocalTime().date(), pattern);
}
