#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The goal entry dialogs' texts and how they read what was typed, for QML. Every reader gives
// undefined for an input that leaves its dialog open.
class GoalEntryRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `unit` empty for none.
    Q_INVOKABLE [[nodiscard]] QString amountTitle(const QString& unit) const;
    Q_INVOKABLE [[nodiscard]] QString amountHint(bool positionMode, double total) const;
    // A whole number above 0, or undefined.
    Q_INVOKABLE [[nodiscard]] QVariant readAmount(const QString& text, bool positionMode, double total) const;
    Q_INVOKABLE [[nodiscard]] QString readingTitle(const QString& unit) const;
    // `lastReading` a number or undefined.
    Q_INVOKABLE [[nodiscard]] QString readingHint(const QVariant& lastReading) const;
    Q_INVOKABLE [[nodiscard]] QVariant readReading(const QString& text) const;
    // {name, startingPosition, target (absent for none)}, or undefined for a blank name.
    Q_INVOKABLE [[nodiscard]] QVariant readSubGoal(const QString& name, const QString& target,
                                                   const QString& startingPosition) const;
    Q_INVOKABLE [[nodiscard]] QString spanMoment(const QDateTime& moment) const;
    // The date picker's bounds: January 1, 2000 and 24 hours after `now`.
    Q_INVOKABLE [[nodiscard]] QDateTime earliestSpanDate() const;
    Q_INVOKABLE [[nodiscard]] QDateTime latestSpanDate(const QDateTime& now) const;
    // `date`'s day at `hour`:`minute`, seconds and milliseconds 0.
    Q_INVOKABLE [[nodiscard]] QDateTime atTime(const QDateTime& date, int hour, int minute) const;
};
