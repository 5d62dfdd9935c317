#pragma once

#include <QString>

namespace sql {
class Connection;
}

// The full-text index behind quick find: an FTS5 table with one row per item (its code, title,
// labels, description, list entries and comments as plain text), a table that ties index rows to
// items, and a table of items whose index row is out of date. Triggers on the item, entry and
// comment tables note every written item there in the same transaction, whichever connection or
// program writes, so the index is brought up to date before each search from the notes alone.
// None of it changes the stored tables or user_version; all of it is created when missing.
namespace search_index {

// The FTS5 columns, in order; a hit's "where it matched" is the first of them that holds a query word.
enum class Column { code = 0, title, label, description, entry, comment };

// Creates what is missing (tables, triggers) and asks for a full rebuild when the index itself or
// any trigger was missing, since writes may have gone by unnoted. Also registers the functions the
// searches use on this connection. A read-only file is left as it is (searches then read it as is).
void ensure(sql::Connection& connection);

// Registers `search_field(search_index)`: the first column of the row that a query phrase matched.
void registerFunctions(sql::Connection& connection);

// Brings the index up to date with the noted items (all of them after a rebuild request), in one
// transaction of its own unless one is open.
void refresh(sql::Connection& connection);

// Drops the index and builds it again from every item (a missing or damaged index).
void rebuild(sql::Connection& connection);

// The word the code column holds for an item code: "HOME-012" is indexed as "home12", so that a code
// typed with or without its dash or its leading zeros, or with a blank instead of the dash, finds it.
[[nodiscard]] QString codeWord(const QString& codeId);

} // namespace search_index
