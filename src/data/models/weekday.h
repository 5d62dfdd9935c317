#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <initializer_list>

// Days of the week in ISO order: position + 1 is the ISO weekday number (1 = Monday … 7 = Sunday).
enum class Weekday { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

[[nodiscard]] QString toName(Weekday day);
// Exact, case-sensitive; any other text throws FormatError.
[[nodiscard]] Weekday weekdayFromName(const QString& name);
[[nodiscard]] int isoNumber(Weekday day);
// Throws FormatError for numbers outside 1–7.
[[nodiscard]] Weekday weekdayFromIsoNumber(int number);
[[nodiscard]] Weekday weekdayOf(const QDate& date);
[[nodiscard]] QList<Weekday> allWeekdays();

// A set of weekdays that remembers the order in which the days were added (the stored JSON lists them in
// that order) while comparing as a plain set. Adding a day that is already present changes nothing.
class WeekdaySet {
public:
    WeekdaySet() = default;
    WeekdaySet(std::initializer_list<Weekday> days);
    explicit WeekdaySet(const QList<Weekday>& days);

    void add(Weekday day);
    [[nodiscard]] WeekdaySet with(Weekday day) const;
    [[nodiscard]] WeekdaySet without(Weekday day) const;

    [[nodiscard]] bool contains(Weekday day) const { return (m_mask & bit(day)) != 0; }
    [[nodiscard]] bool isEmpty() const { return m_order.isEmpty(); }
    [[nodiscard]] qsizetype size() const { return m_order.size(); }
    // The days in the order they were added.
    [[nodiscard]] const QList<Weekday>& inOrder() const { return m_order; }
    [[nodiscard]] auto begin() const { return m_order.cbegin(); }
    [[nodiscard]] auto end() const { return m_order.cend(); }

    friend bool operator==(const WeekdaySet& a, const WeekdaySet& b) { return a.m_mask == b.m_mask; }

private:
    [[nodiscard]] static unsigned bit(Weekday day) { return 1u << static_cast<unsigned>(day); }

    QList<Weekday> m_order;
    unsigned m_mask = 0;
};
