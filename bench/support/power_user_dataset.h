#pragma once

#include <QDateTime>
#include <QString>

// A "power user" database, generated deterministically (fixed seed, fixed moment, seeded ids) through the
// app's own repositories: 30 spaces, 3,000 top-level items across all eight kinds (tasks with subtasks three
// levels deep, lists of 20 entries, compound goals of 5 sub-goals), reminders on a third of the items,
// 250,000 tracker entries over three years (one accumulate goal holds 20,000 of them) and 3,000 comments.
namespace power_user {

// The moment the data is generated for; benchmarks pin their clock to it.
[[nodiscard]] QDateTime now();

// The path of the generated file under `cacheDir`, generating it first when it is not there yet.
// The name carries the generator's version, so a changed generator never reuses an old file.
QString ensureDataset(const QString& cacheDir);

// Names benchmarks look items up by.
inline const QString kHeavyGoalTitle = QStringLiteral("Pages read");
inline constexpr int kHeavyGoalEntries = 20'000;
inline constexpr int kSpaces = 30;
inline constexpr int kTopLevelItems = 3'000;
inline constexpr int kTrackerEntries = 250'000;
inline constexpr int kComments = 3'000;

} // namespace power_user
