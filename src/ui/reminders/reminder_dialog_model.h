#pragma once

#include "data/models/reminder.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The inputs of the reminder dialog while it is open. It never changes the reminder it was loaded
// with; `result()` builds a new one.
class ReminderDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(bool dueDateOffered READ dueDateOffered NOTIFY changed)
    Q_PROPERTY(int hour READ hour NOTIFY changed)
    Q_PROPERTY(int minute READ minute NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    // Seven booleans, Monday first.
    Q_PROPERTY(QVariantList weekdays READ weekdays NOTIFY changed)
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels CONSTANT)
    Q_PROPERTY(int daysBefore READ daysBefore NOTIFY changed)
    Q_PROPERTY(QString daysBeforeText READ daysBeforeText NOTIFY changed)
    Q_PROPERTY(bool canLowerDays READ canLowerDays NOTIFY changed)
    Q_PROPERTY(bool canRaiseDays READ canRaiseDays NOTIFY changed)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    Q_PROPERTY(QString labelHint READ labelHint NOTIFY changed)
    // "Done" is refused for a weekly reminder without a weekday.
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY changed)

public:
    enum class Kind { Daily, Weekly, DueDate };
    Q_ENUM(Kind)
    static constexpr int maxDaysBefore = 30;

    using QObject::QObject;

    // Starts over from `reminder` (a Reminder, or nothing for a new one).
    Q_INVOKABLE void load(const QVariant& reminder, bool dueDateOffered, const QString& hint = {});
    void load(const std::optional<Reminder>& reminder, bool dueDateOffered, const QString& hint = {});

    [[nodiscard]] Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    [[nodiscard]] bool dueDateOffered() const { return m_dueDateOffered; }
    [[nodiscard]] int hour() const { return m_time.hour; }
    [[nodiscard]] int minute() const { return m_time.minute; }
    [[nodiscard]] QString timeText() const;
    Q_INVOKABLE void setTime(int hour, int minute);
    [[nodiscard]] QVariantList weekdays() const;
    [[nodiscard]] QStringList weekdayLabels() const;
    Q_INVOKABLE void setWeekday(int index, bool selected);
    [[nodiscard]] int daysBefore() const { return m_daysBefore; }
    [[nodiscard]] QString daysBeforeText() const;
    [[nodiscard]] bool canLowerDays() const { return m_daysBefore > 0; }
    [[nodiscard]] bool canRaiseDays() const { return m_daysBefore < maxDaysBefore; }
    Q_INVOKABLE void lowerDays();
    Q_INVOKABLE void raiseDays();
    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString& label);
    [[nodiscard]] QString labelHint() const { return m_hint; }
    [[nodiscard]] bool canFinish() const;

    // The reminder the inputs describe; nothing while "Done" is refused.
    [[nodiscard]] std::optional<Reminder> build() const;
    Q_INVOKABLE [[nodiscard]] QVariant result() const;

Q_SIGNALS:
    void changed();

private:
    Kind m_kind = Kind::Daily;
    bool m_dueDateOffered = false;
    TimeOfDayValue m_time{9, 0};
    WeekdaySet m_weekdays{Weekday::monday};
    int m_daysBefore = 0;
    QString m_label;
    QString m_hint;
};
