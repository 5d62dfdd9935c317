#pragma once

#include "data/interchange/import_source.h"
#include "data/interchange/todo_record.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class AppDatabase;
class Clock;
class IdGenerator;
namespace sql {
class Connection;
class StatementCache;
} // namespace sql

// One space with its items as they leave: parents before children, lists with their entries, every item
// with its comments and labels.
struct ExportedSpace {
    QString id;
    QString name;
    QString code;
    QList<TodoRecord> records;
};

// What an import will do (or did) in one space.
struct ImportTargetSummary {
    QString spaceName;
    QString spaceCode;
    bool newSpace = false;
    int tasks = 0;
    int lists = 0;
    int goals = 0;
    int entries = 0;
    // Of the items above, those that update an item an earlier import made (matched by UID).
    int updates = 0;

    bool operator==(const ImportTargetSummary&) const = default;
};

struct ImportSummary {
    QList<ImportTargetSummary> targets;
    // One line each: what is left out and why.
    QStringList skipped;
    QMap<QString, int> unknownProperties;

    [[nodiscard]] int itemCount() const;
    // "3 tasks and 1 list into Home (new space, HOME)", one line per space.
    [[nodiscard]] QStringList targetLines() const;
    // The whole summary as text, for the command line and the logs.
    [[nodiscard]] QString text() const;
};

// Reads spaces for export and writes imports. An import runs as one transaction: a failure part way
// writes nothing. Items are matched by UID: our own ids, or the UIDs of other programs kept in the table
// interchange_uids; labels (iCalendar categories, Taskwarrior tags) live in item_labels. Both tables are
// created when first needed; the item tables keep their columns.
class InterchangeRepository {
public:
    InterchangeRepository(AppDatabase& db, IdGenerator& ids, const Clock& clock);

    // Every space (or the one with `spaceCode`) in storage order. Fails for an unknown code.
    [[nodiscard]] QFuture<QList<ExportedSpace>> readSpaces(const std::optional<QString>& spaceCode);
    // What importing `sources` would do; writes nothing. `spaceCode` puts everything into that space.
    [[nodiscard]] QFuture<ImportSummary> preview(const QList<ImportSource>& sources,
                                                 const std::optional<QString>& spaceCode);
    // Imports `sources` in one transaction and gives what it did.
    [[nodiscard]] QFuture<ImportSummary> apply(const QList<ImportSource>& sources,
                                               const std::optional<QString>& spaceCode);

private:
    AppDatabase& m_db;
    IdGenerator& m_ids;
    const Clock& m_clock;
};

namespace interchange {

// The items of one space as they leave (see ExportedSpace), read on the worker inside another job.
[[nodiscard]] QList<TodoRecord> recordsOfSpace(sql::Connection& c, const QString& spaceId, bool withLabels);
[[nodiscard]] bool tableExists(sql::Connection& c, const QString& name);
// Creates item_labels (an item's labels) when it is missing.
void ensureLabelTable(sql::Connection& c);

// The item codes ("HOME-012") of one space while items from elsewhere (an import, a server) are
// written into it, on the worker inside the writing job.
class SpaceCodes {
public:
    // Reads the space's code and last number; throws DataError for an unknown space.
    SpaceCodes(sql::StatementCache& statements, const QString& spaceId);

    [[nodiscard]] const QString& spaceCode() const { return m_spaceCode; }
    // An incoming item keeps its code when the code is of this space and free; else it takes the
    // space's next number.
    [[nodiscard]] QString codeFor(const QString& wanted);
    // Stores the space's last number when the codes given out went past it.
    void save();

private:
    [[nodiscard]] bool used(const QString& code);

    sql::StatementCache& m_statements;
    QString m_spaceId;
    QString m_spaceCode;
    std::int64_t m_sequence = 0;
};

// A UID that can serve as our id as it is: a version-4 style UUID in lower case.
[[nodiscard]] bool isOwnStyleId(const QString& uid);

// Writes an incoming item's comments (an import's, a server's) on the worker inside the writing job. A
// comment with an id updates the one with that id when it is on this item and adds it when there is none;
// a comment without an id (another program's) is added unless the item has the same text already.
// `fallback` dates a comment that comes without a time.
void writeComments(sql::StatementCache& statements, IdGenerator& ids, const QString& itemId,
                   const QList<TodoComment>& comments, const QDateTime& fallback);

} // namespace interchange
