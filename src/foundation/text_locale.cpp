/*
 * Holds one locale for the whole process and formats dates with it; a change affects later calls,
 * not strings already made.
 */
#include "foundation/text_locale.h"

namespace {

QLocale& currentTextLocale()
{
    // Built on first use, so early callers find it ready.
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

QLocale textLocale()
{
    return currentTextLocale();
}

void setTextLocale(const QLocale& locale)
{
    currentTextLocale() = locale;
}

QString localDate(QDate date, const QString& pattern)
{
    return currentTextLocale().toString(date, pattern);
}

QString localDateTime(const QDateTime& time, const QString& pattern)
{
    return currentTextLocale().toString(time, pattern);
}
