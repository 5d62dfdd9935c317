#pragma once

#include "foundation/sqlite.h"

#include <QString>
#include <any>
#include <optional>

class AppDatabase;

// What the first list of the home screen asks for source by source (each source's root tasks, lists and
// top-level goals), read in one job on the database worker while the window is still being built, so the
// worker is not idle then and the list's asks find their answers ready. An answer is handed out once, and
// only while nothing in the file changed since it was read (a write by this app or by another program
// drops them all); what nobody asks for within a minute is dropped too.
namespace read_ahead {

enum class Kind { rootTasks, lists, topLevelGoals };

// Queues the read on the database's worker.
void start(AppDatabase& db);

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
