#pragma once

#include "foundation/sqlite.h"

#include <QString>
#include <any>
#include <cstdint>
#include <optional>

class AppDatabase;

// What the first list of the home screen asks for source by source (each source's root tasks, lists and
// top-level goals) and what scoring it reads first (the trackers' preload), read in one job on the
// database worker while the window is still being built, so the worker is not idle then and the list's
// asks find their answers ready. An answer is handed out once, and only while nothing in the file changed
// since it was read (a write by this app or by another program drops them all); what nobody asks for
// within a minute is dropped too.
namespace read_ahead {

enum class Kind { rootTasks, lists, topLevelGoals, trackerPreload };

// Queues the read on the database's worker; `trackersSinceMs` is where the first list's preload of
// tracker entries starts (the moment "since yesterday" of its scores).
void start(AppDatabase& db, std::int64_t trackersSinceMs);

// On the worker, while the read ahead runs: keeps `answer` for the ask of that kind and key.
void keep(Kind kind, const QString& key, std::any answer);

namespace detail {
std::optional<std::any> take(sql::Connection& c, Kind kind, const QString& sourceId);
} // namespace detail

// On the worker: the answer read ahead for the source, when there is one and it is still current.
template <typename T> std::optional<T> take(sql::Connection& c, Kind kind, const QString& sourceId)
{
    std::optional<std::any> kept = detail::take(c, kind, sourceId);
    if (!kept)
        return std::nullopt;
    return std::any_cast<T>(std::move(*kept));
}

} // namespace read_ahead
