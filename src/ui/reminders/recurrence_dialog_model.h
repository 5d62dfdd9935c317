#pragma once

#include "data/models/recurrence.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The inputs of the recurrence dialog while it is open. Numbers stay as typed text until `build`
// reads them: an interval that is not a whole number counts as 1, a day of the month is clamped to
// 1–31 (1 when not a whole number).
class RecurrenceDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QString intervalText READ intervalText WRITE setIntervalText NOTIFY changed)
    // "day(s)", "week(s)", "month(s)"; empty for yearly, which has no interval.
    Q_PROPERTY(QString intervalUnit READ intervalUnit NOTIFY changed)
    // Seven booleans, Monday first.
    Q_PROPERTY(QVariantList weekdays READ weekdays NOTIFY changed)
    Q_PROPERTY(bool weekdayMode READ weekdayMode WRITE setWeekdayMode NOTIFY changed)
    Q_PROPERTY(QString dayText READ dayText WRITE setDayText NOTIFY changed)
    // Index into "1st" … "Last".
    Q_PROPERTY(int ordinal READ ordinal WRITE setOrdinal NOTIFY changed)
    // 0 = Monday … 6 = Sunday.
    Q_PROPERTY(int weekday READ weekday WRITE setWeekday NOTIFY changed)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY changed)
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels CONSTANT)
    Q_PROPERTY(QStringList ordinalLabels READ ordinalLabels CONSTANT)
    Q_PROPERTY(QStringList monthNames READ monthNames CONSTANT)

public:
    enum class Kind { Daily, Weekly, Monthly, Yearly };
    Q_ENUM(Kind)

    using QObject::QObject;

    // Starts over from `recurrence` (a Recurrence, or nothing for a new one).
    Q_INVOKABLE void load(const QVariant& recurrence);
    void load(const std::optional<Recurrence>& recurrence);

    [[nodiscard]] Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    [[nodiscard]] QString intervalText() const { return m_intervalText; }
    void setIntervalText(const QString& text);
    [[nodiscard]] QString intervalUnit() const;
    [[nodiscard]] QVariantList weekdays() const;
    Q_INVOKABLE void setWeekdaySelected(int index, bool selected);
    [[nodiscard]] bool weekdayMode() const { return m_weekdayMode; }
    void setWeekdayMode(bool on);
    [[nodiscard]] QString dayText() const { return m_dayText; }
    void setDayText(const QString& text);
    [[nodiscard]] int ordinal() const { return m_ordinal; }
    void setOrdinal(int index);
    [[nodiscard]] int weekday() const { return m_weekday; }
    void setWeekday(int index);
    [[nodiscard]] int month() const { return m_month; }
    void setMonth(int month);
    [[nodiscard]] QStringList weekdayLabels() const;
    [[nodiscard]] QStringList ordinalLabels() const;
    [[nodiscard]] QStringList monthNames() const;

    [[nodiscard]] Recurrence build() const;
    Q_INVOKABLE [[nodiscard]] QVariant result() const;

Q_SIGNALS:
    void changed();

private:
    template <typename T> void assign(T& field, const T& value);

    Kind m_kind = Kind::Daily;
    QString m_intervalText = QStringLiteral("1");
    WeekdaySet m_weekdays;
    bool m_weekdayMode = false;
    QString m_dayText = QStringLiteral("1");
    int m_ordinal = 0;
    int m_weekday = 0;
    int m_month = 1;
};
