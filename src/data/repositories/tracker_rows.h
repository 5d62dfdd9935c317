#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Plain rows of the `trackers` and `tracker_entries` tables, one field per column in table order.
// Date-times are milliseconds since the epoch, as stored. They never leave the tracker repository.

struct TrackerRow {
    QString id;
    QString spaceId;
    std::optional<QString> itemId;
    QString name;
    QString type;
    QString ratingSymbol;
    std::optional<double> target;
    std::int64_t createdAt = 0;
};

struct TrackerEntryRow {
    QString id;
    QString trackerId;
    std::int64_t timestamp = 0;
    QString valueType;
    std::optional<std::int64_t> valueBool;
    std::optional<std::int64_t> valueInt;
    std::optional<std::int64_t> valueDurationMs;
    std::optional<double> valueDouble;
    std::optional<std::int64_t> valueIntervalStart;
    std::optional<std::int64_t> valueIntervalEnd;
};
