#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Dates for the views in the language of the texts (see foundation/text_locale.h): the views pass
// their pattern through qsTr, so a translation also says the order of day, month and year.
class TextLocale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The locale of the date picker's grid: its first weekday and day names. English keeps the
    // Monday-first grid of en_GB.
    Q_PROPERTY(QString calendarLocaleName READ calendarLocaleName CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] QString calendarLocaleName() const;
    Q_INVOKABLE [[nodiscard]] QString formatDate(const QDateTime& date, const QString& pattern) const;
};
