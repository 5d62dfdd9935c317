#pragma once

#include <QString>

// A goal's trackers are named by its item code and a suffix per purpose; codes never change, so
// neither do the names.

// Basic goals log one occurrence per entry here.
[[nodiscard]] inline QString logTrackerName(const QString& codeId)
{
    return codeId + QStringLiteral(".log");
}

// Accumulate, position and value goals (and a compound goal's sub-goals) log here.
[[nodiscard]] inline QString mainTrackerName(const QString& codeId)
{
    return codeId + QStringLiteral(".main");
}

// Interval goals log their spans here.
[[nodiscard]] inline QString spanTrackerName(const QString& codeId)
{
    return codeId + QStringLiteral(".span");
}
