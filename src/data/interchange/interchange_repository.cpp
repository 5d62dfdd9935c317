/*
 * Reads spaces as portable to-do records for export, and merges records read from files back into
 * the database. An import has two stages: resolve groups the calendars by the space they go to and
 * counts them, then ImportWriter writes each group. A preview stops after the first stage, while
 * apply runs both in one transaction call. A table that links foreign uids to local ids lets a
 * repeated import update rows instead of adding them again. Parents must reach the writer before
 * their children, and the export side produces that order.
 */
#include "data/interchange/interchange_repository.h"

#include "data/database/app_database.h"
#include "data/database/row_write.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/space_repository.h"
#include "data/repositories/space_rows.h"
#include "data/repositories/task_item_repository.h"
#include "foundation/clock.h"
#include "foundation/id_generator.h"
#include "foundation/translated_texts.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

namespace {

// The key covers uid and target together, so one uid may stand for both an item and an entry.
// target_id points into one of two tables and so has no foreign key; storedTarget joins the real
// table to pass over links whose row is gone.
const QString kCreateUids = QStringLiteral("CREATE TABLE IF NOT EXISTS \"interchange_uids\" ("
                                           "\"uid\" TEXT NOT NULL, "
                                           "\"target\" TEXT NOT NULL, "
                                           "\"target_id\" TEXT NOT NULL, "
                                           "PRIMARY KEY (\"uid\", \"target\"))");
// The primary key lets the writer's INSERT OR IGNORE drop a label the item already has. The
// cascade removes labels with their item, which SQLite does only while foreign keys are enabled on
// the connection.
const QString kCreateLabels =
    QStringLiteral("CREATE TABLE IF NOT EXISTS \"item_labels\" ("
                   "\"item_id\" TEXT NOT NULL REFERENCES space_items (id) ON DELETE CASCADE, "
                   "\"label\" TEXT NOT NULL, "
                   "PRIMARY KEY (\"item_id\", \"label\"))");

// These words are stored in interchange_uids.target. Changing one would stop existing links from
// matching, and the next import would add those items or entries a second time.
const QString kItemTarget = QStringLiteral("item");
const QString kEntryTarget = QStringLiteral("entry");

} // namespace

void interchange::ensureLabelTable(sql::Connection& c)
{
    c.exec(kCreateLabels);
}

bool interchange::tableExists(sql::Connection& c, const QString& name)
{
    // The type filter keeps an index or view of the same name from counting as the table.
    auto s = c.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    s.bindAll(name);
    return s.step();
}

bool interchange::isOwnStyleId(const QString& uid)
{
    // QUuid also parses text in braces, so the length of 36 admits only the plain form with
    // hyphens. Capitals and the all-zero UUID are refused too. An id that passes can be used as a
    // row's primary key, as freshId and writeComments do.
    return uid.size() == 36 && uid == uid.toLower() && !QUuid::fromString(uid).isNull();
}

void interchange::writeComments(sql::StatementCache& statements, IdGenerator& ids, const QString& itemId,
                                const QList<TodoComment>& comments, const QDateTime& fallback)
{
    // Comments are only added or changed here: one that is stored but absent from the list stays.
    // A comment without a valid time gets the fallback time for both its created and updated
    // columns.
    for (const TodoComment& comment : comments) {
        const QDateTime created = comment.createdAt.isValid() ? comment.createdAt : fallback;
        if (comment.id) {
            auto& s = statements.get(QStringLiteral("SELECT space_item_id FROM comments WHERE id = ?"));
            s.bindAll(*comment.id);
            if (s.step()) {
                // The item id must be read before the reset, which ends the current row. When the
                // comment id belongs to a different item, nothing is written: that comment is
                // neither moved nor copied.
                const bool here = s.text(0) == itemId;
                s.reset();
                // The body comparison in the WHERE clause leaves the row untouched when the text
                // is the same, so importing an unchanged file writes nothing here.
                if (here)
                    statements.get(QStringLiteral("UPDATE comments SET body = ? WHERE id = ? AND body <> ?"))
                        .bindAll(comment.body, *comment.id, comment.body)
                        .run();
                continue;
            }
            s.reset();
        } else {
            // Another program's comment has no id: the same text on the same item is the same comment.
            auto& s = statements.get(QStringLiteral("SELECT 1 FROM comments WHERE space_item_id = ? AND body = ?"));
            s.bindAll(itemId, comment.body);
            const bool known = s.step();
            s.reset();
            if (known)
                continue;
        }
        const QString id = comment.id && isOwnStyleId(*comment.id) ? *comment.id : ids.newId();
        statements
            .get(QStringLiteral("INSERT INTO comments (id, space_item_id, body, type, created_at, updated_at) "
                                "VALUES (?, ?, ?, ?, ?, ?)"))
            .bindAll(id, itemId, comment.body, comment.type, created, created)
            .run();
    }
}

// Loads the space's code and its item counter once, then counts in memory. The space row must
// exist already, or this throws, and the counter reaches the database only through save.
interchange::SpaceCodes::SpaceCodes(sql::StatementCache& statements, const QString& spaceId)
    : m_statements(statements), m_spaceId(spaceId)
{
    auto& head = m_statements.get(QStringLiteral("SELECT code, item_sequence FROM spaces WHERE id = ?"));
    head.bindAll(spaceId);
    if (!head.step())
        throw DataError(InterchangeTexts::tr("No space with id %1").arg(spaceId));
    m_spaceCode = head.text(0);
    m_sequence = head.int64(1);
    head.reset();
}

bool interchange::SpaceCodes::used(const QString& code)
{
    // Items hold no space id of their own, so the check goes through their source. The same code
    // in another space does not count as used.
    auto& s = m_statements.get(QStringLiteral("SELECT 1 FROM space_items i JOIN sources src ON src.id = "
                                              "i.source_id WHERE src.space_id = ? AND i.code_id = ?"));
    s.bindAll(m_spaceId, code);
    const bool found = s.step();
    s.reset();
    return found;
}

QString interchange::SpaceCodes::codeFor(const QString& wanted)
{
    const QString prefix = m_spaceCode + QLatin1Char('-');
    // A code from the file is kept if it has this space's prefix, a number from 1 to 99999999, and
    // no item using it. Raising the counter to that number keeps later codes above it. With code
    // HOME and counter 4, a wanted HOME-007 is kept and sets the counter to 7; the next record
    // without a code gets HOME-008.
    if (wanted.startsWith(prefix)) {
        bool ok = false;
        const qint64 n = wanted.mid(prefix.size()).toLongLong(&ok);
        if (ok && n > 0 && n < 100000000 && !used(wanted)) {
            m_sequence = std::max<std::int64_t>(m_sequence, n);
            return wanted;
        }
    }
    ++m_sequence;
    // The number is padded to at least three digits and never cut: 12 gives 012, and 1000 stays
    // 1000.
    return QStringLiteral("%1-%2").arg(m_spaceCode).arg(m_sequence, 3, 10, QLatin1Char('0'));
}

void interchange::SpaceCodes::save()
{
    // The last condition means the stored counter can only grow. Saving when no new number was
    // handed out changes no row.
    m_statements.get(QStringLiteral("UPDATE spaces SET item_sequence = ? WHERE id = ? AND item_sequence < ?"))
        .bindAll(m_sequence, m_spaceId, m_sequence)
        .run();
}

namespace {

using interchange::tableExists;

using interchange::isOwnStyleId;

// ---- reading for export ----

struct SpaceHead {
    QString id;
    QString name;
    QString code;
};

QList<SpaceHead> spacesToExport(sql::Connection& c, const std::optional<QString>& code)
{
    auto s =
        c.prepare(code ? QStringLiteral("SELECT id, name, code FROM spaces WHERE code = ? ORDER BY rowid")
                       : QStringLiteral("SELECT id, name, code FROM spaces ORDER BY rowid"));
    // The placeholder exists only in the query that filters by code, so the value is bound only in
    // that case. Without a code, a database with no spaces gives an empty list, not an error.
    if (code)
        s.bindAll(*code);
    QList<SpaceHead> spaces;
    while (s.step())
        spaces.append({s.text(0), s.text(1), s.text(2)});
    if (code && spaces.isEmpty())
        throw DataError(InterchangeTexts::tr("No space has the code %1").arg(*code));
    return spaces;
}

} // namespace

// Loads rows, entries, comments and labels with one query per kind or source, groups them by item
// id in hashes, and joins them in memory. This avoids a query for each item. withLabels must be
// false when the item_labels table does not exist, since preparing a query on it would fail.
QList<TodoRecord> interchange::recordsOfSpace(sql::Connection& c, const QString& spaceId, bool withLabels)
{
    QList<SpaceItemRow> rows;
    auto sources = c.prepare(QStringLiteral("SELECT id FROM sources WHERE space_id = ? ORDER BY rowid"));
    sources.bindAll(spaceId);
    while (sources.step())
        rows += space_item_rows::selectForSource(c, sources.text(0), std::nullopt);

    QHash<QString, QList<ListEntry>> entries;
    {
        auto s = c.prepare(QStringLiteral("SELECT e.id, e.list_item_id, e.title, e.notes, e.checked, "
                                          "e.sort_order, e.created_at, e.updated_at "
                                          "FROM list_entries e JOIN space_items i ON i.id = e.list_item_id "
                                          "JOIN sources src ON src.id = i.source_id WHERE src.space_id = ? "
                                          "ORDER BY e.sort_order, e.rowid"));
        s.bindAll(spaceId);
        while (s.step())
            entries[s.text(1)].append(ListEntry{s.text(0), s.text(1), s.text(2), s.optText(3),
                                                s.int64(4) != 0, s.int64(5), s.int64(6), s.int64(7)});
    }
    QHash<QString, QList<TodoComment>> comments;
    {
        auto s = c.prepare(QStringLiteral(
            "SELECT cm.id, cm.space_item_id, cm.body, cm.type, cm.created_at FROM comments cm "
            "JOIN space_items i ON i.id = cm.space_item_id JOIN sources src ON src.id = i.source_id "
            "WHERE src.space_id = ? ORDER BY cm.created_at, cm.rowid"));
        s.bindAll(spaceId);
        while (s.step())
            comments[s.text(1)].append(
                TodoComment{s.text(0), s.text(2), s.text(3), sql::fromMillis(s.int64(4))});
    }
    QHash<QString, QStringList> labels;
    if (withLabels) {
        auto s = c.prepare(QStringLiteral(
            "SELECT l.item_id, l.label FROM item_labels l JOIN space_items i ON i.id = l.item_id "
            "JOIN sources src ON src.id = i.source_id WHERE src.space_id = ? ORDER BY l.rowid"));
        s.bindAll(spaceId);
        while (s.step())
            labels[s.text(0)].append(s.text(1));
    }

    QList<TodoRecord> flat;
    QSet<QString> ids;
    for (const SpaceItemRow& row : rows) {
        std::optional<SpaceItem> item;
        if (row.itemType == QLatin1String(TaskItem::itemType))
            item = TaskItemRepository::toModel(row, {}, 0);
        else if (row.itemType == QLatin1String(ItemListItem::itemType))
            item = ItemListRepository::toModel(row, entries.value(row.id));
        else
            item = SpaceItemRepository::fromRow(row);
        // A row that gives no model is left out, and its uid is not added to ids. Its children
        // then count as roots below, so they are still exported.
        if (!item)
            continue;
        TodoRecord record = todo_record::fromItem(*item);
        for (const ListEntry& e : entries.value(row.id))
            record.entries.append({e.id, e.title, e.checked, e.sortOrder, sql::fromMillis(e.createdAt),
                                   sql::fromMillis(e.updatedAt)});
        record.comments = comments.value(row.id);
        record.labels = labels.value(row.id);
        ids.insert(record.uid);
        flat.append(std::move(record));
    }
    // Parents before children, each level in storage order.
    QHash<QString, QList<qsizetype>> children;
    QList<qsizetype> roots;
    // Children are stored as positions in flat, not as pointers or copies, so the records can be
    // moved out later. A parent that is not in this space's set makes its child a root.
    for (qsizetype i = 0; i < flat.size(); ++i) {
        if (flat[i].parentUid && ids.contains(*flat[i].parentUid))
            children[*flat[i].parentUid].append(i);
        else
            roots.append(i);
    }
    QList<TodoRecord> ordered;
    ordered.reserve(flat.size());
    // The last element is taken first, so roots and children are pushed in reverse to come out in
    // storage order. With roots A and B, and A1 and A2 under A, the stack starts as B, A and the
    // result is A, A1, A2, B.
    QList<qsizetype> stack(roots.crbegin(), roots.crend());
    QSet<qsizetype> seen;
    while (!stack.isEmpty()) {
        const qsizetype i = stack.takeLast();
        if (seen.contains(i))
            continue;
        seen.insert(i);
        // The children must be looked up before the record is moved into ordered, because the move
        // may empty the uid used as the key.
        const QList<qsizetype> kids = children.value(flat[i].uid);
        for (auto it = kids.crbegin(); it != kids.crend(); ++it)
            stack.append(*it);
        ordered.append(std::move(flat[i]));
    }
    return ordered;
}

namespace {

// ---- resolving an import ----

struct ResolvedTarget {
    ImportTargetSummary summary;
    // Empty means the space does not exist yet: the writer creates it from the name and code in
    // summary.
    std::optional<QString> spaceId;
    // Records of every calendar that resolved to this space, in the order they were read. Several
    // files can add to the same list.
    QList<TodoRecord> records;
    bool fromTaskwarrior = false;
};

std::optional<SpaceHead> spaceWhere(sql::Connection& c, const QString& column, const QString& value)
{
    // A column name cannot be bound as a parameter, so it goes into the SQL text, and only as one
    // of two fixed words. If several spaces share a name, the one with the lowest rowid is taken.
    auto s = c.prepare(
        QStringLiteral("SELECT id, name, code FROM spaces WHERE %1 = ? ORDER BY rowid LIMIT 1")
            .arg(column == QLatin1String("code") ? QStringLiteral("code") : QStringLiteral("name")));
    s.bindAll(value);
    if (!s.step())
        return std::nullopt;
    return SpaceHead{s.text(0), s.text(1), s.text(2)};
}

bool codeTaken(sql::Connection& c, const QString& code, const QSet<QString>& planned)
{
    // Codes planned earlier in the same import are checked as well, because those spaces are not
    // in the database until the writer runs.
    return planned.contains(code) || spaceWhere(c, QStringLiteral("code"), code).has_value();
}

bool validCode(const QString& code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9]{3,5}$"));
    return pattern.match(code).hasMatch();
}

// A free code for a new space: the file's, else one proposed from the name, with digits at its end
// while it is taken.
QString freeCode(sql::Connection& c, const QString& wanted, const QString& name, const QSet<QString>& planned)
{
    if (validCode(wanted) && !codeTaken(c, wanted, planned))
        return wanted;
    const QString base = SpaceRepository::suggestCode(name);
    if (!codeTaken(c, base, planned))
        return base;
    for (int n = 2; n < 1000; ++n) {
        const QString digits = QString::number(n);
        // The base is shortened so that the code has at most five characters. With base GARDE, 2
        // gives GARD2 and 12 gives GAR12. After 999 the search gives up and throws.
        const QString code = base.left(5 - digits.size()) + digits;
        if (!codeTaken(c, code, planned))
            return code;
    }
    throw DataError(InterchangeTexts::tr("No free space code for %1").arg(name));
}

// The item a UID names: our own id, or the id an earlier import kept for it.
std::optional<QString> storedTarget(sql::StatementCache& statements, const QString& uid,
                                    const QString& target, bool haveUidTable)
{
    const QString table =
        target == kItemTarget ? QStringLiteral("space_items") : QStringLiteral("list_entries");
    // The row's own id is tried first, so a uid that is itself a local id needs no entry in
    // interchange_uids.
    auto& own = statements.get(QStringLiteral("SELECT id FROM %1 WHERE id = ?").arg(table));
    own.bindAll(uid);
    if (own.step())
        return uid;
    if (!haveUidTable)
        return std::nullopt;
    // The join finds only links whose row still exists. If the user deleted an imported item, its
    // link gives nothing and the record is imported as new.
    auto& mapped =
        statements.get(QStringLiteral("SELECT m.target_id FROM interchange_uids m JOIN %1 t ON t.id = "
                                      "m.target_id WHERE m.uid = ? AND m.target = ?")
                           .arg(table));
    mapped.bindAll(uid, target);
    if (mapped.step())
        return mapped.text(0);
    return std::nullopt;
}

// Decides where each calendar goes and what the summary will say, without writing. It only reads,
// so preview and apply can share it and count by the same rules.
QList<ResolvedTarget> resolve(sql::Connection& c, const QList<ImportSource>& sources,
                              const std::optional<QString>& spaceCode)
{
    // The uid table is created by the first apply. A preview before that must not query it, so
    // lookups then use row ids alone.
    const bool haveUidTable = tableExists(c, QStringLiteral("interchange_uids"));
    sql::StatementCache statements(c);
    QList<ResolvedTarget> targets;
    QHash<QString, qsizetype> byKey;
    QSet<QString> plannedCodes;
    std::optional<SpaceHead> chosen;
    if (spaceCode) {
        chosen = spaceWhere(c, QStringLiteral("code"), *spaceCode);
        if (!chosen)
            throw DataError(InterchangeTexts::tr("No space has the code %1").arg(*spaceCode));
    }
    for (const ImportSource& source : sources) {
        for (const ImportCalendar& calendar : source.calendars) {
            // The space the caller chose wins over everything in the file. Next comes the code the
            // file names, and the name is tried only when there is no code. A file with an unknown
            // code therefore gets a new space even if a space of the same name exists.
            std::optional<SpaceHead> existing = chosen;
            if (!existing && !calendar.spaceCode.isEmpty())
                existing = spaceWhere(c, QStringLiteral("code"), calendar.spaceCode);
            if (!existing && calendar.spaceCode.isEmpty())
                existing = spaceWhere(c, QStringLiteral("name"), calendar.spaceName);
            // The prefixes keep existing and new spaces apart. Two files that both hold an
            // unnamed-code calendar Home, with no such space stored, share the key new:Home/ and
            // end up in one new space.
            const QString key = existing ? QStringLiteral("id:") + existing->id
                                         : QStringLiteral("new:") + calendar.spaceName + QLatin1Char('/') +
                                               calendar.spaceCode;
            if (!byKey.contains(key)) {
                ResolvedTarget target;
                if (existing) {
                    target.spaceId = existing->id;
                    target.summary.spaceName = existing->name;
                    target.summary.spaceCode = existing->code;
                } else {
                    target.summary.newSpace = true;
                    target.summary.spaceName = calendar.spaceName;
                    target.summary.spaceCode =
                        freeCode(c, calendar.spaceCode, calendar.spaceName, plannedCodes);
                    plannedCodes.insert(target.summary.spaceCode);
                }
                byKey.insert(key, targets.size());
                targets.append(target);
            }
            // The reference is taken only after the append above, since growing the list can move
            // its elements and leave an earlier reference dangling.
            ResolvedTarget& target = targets[byKey.value(key)];
            target.fromTaskwarrior =
                target.fromTaskwarrior || source.format == ImportSource::Format::taskwarrior;
            for (const TodoRecord& record : calendar.records) {
                if (record.itemType == QLatin1String(TaskItem::itemType))
                    ++target.summary.tasks;
                else if (record.itemType == QLatin1String(ItemListItem::itemType))
                    ++target.summary.lists;
                else
                    ++target.summary.goals;
                target.summary.entries += static_cast<int>(record.entries.size());
                // Matches are counted against the database as it was before this import, so in a
                // first import of new items the count is 0.
                if (storedTarget(statements, record.uid, kItemTarget, haveUidTable))
                    ++target.summary.updates;
                target.records.append(record);
            }
        }
    }
    return targets;
}

ImportSummary summaryOf(const QList<ResolvedTarget>& targets, const QList<ImportSource>& sources,
                        const std::optional<QString>& spaceCode)
{
    ImportSummary summary;
    for (const ResolvedTarget& t : targets)
        summary.targets.append(t.summary);
    for (const ImportSource& source : sources) {
        summary.skipped += source.skipped;
        // Counts for the same property are added across files: 2 records in one file and 3 in
        // another give 5. A missing key starts at 0.
        for (auto it = source.unknownProperties.cbegin(); it != source.unknownProperties.cend(); ++it)
            summary.unknownProperties[it.key()] += it.value();
        // The note appears only when the caller forced one space and the file had more than one
        // project, so that a separation is really lost.
        if (spaceCode && source.format == ImportSource::Format::taskwarrior && source.calendars.size() > 1)
            summary.skipped << QStringLiteral(
                                   "%1: projects are not made into spaces: every task goes into %2")
                                   .arg(source.fileName, *spaceCode);
    }
    return summary;
}

// ---- writing an import ----

class ImportWriter {
public:
    // notes is kept as a reference, so the caller's list must outlive the writer. Messages about
    // skipped records and missing parents are appended to it during the write.
    ImportWriter(sql::Connection& c, IdGenerator& ids, const QDateTime& now, QStringList& notes)
        : m_c(c), m_statements(c), m_ids(ids), m_now(now), m_notes(notes)
    {
    }

    void write(ResolvedTarget& target)
    {
        QString spaceId = target.spaceId.value_or(QString());
        if (!target.spaceId)
            spaceId = createSpace(target.summary.spaceName, target.summary.spaceCode);
        // The code counter belongs to one space, so it is built anew for each target. This must
        // follow createSpace, because the constructor reads the space's row and throws if there is
        // none.
        m_codes.emplace(m_statements, spaceId);
        // New items go into the space's first source. Items that already exist stay in the source
        // they have.
        auto& source = m_statements.get(
            QStringLiteral("SELECT id FROM sources WHERE space_id = ? ORDER BY rowid LIMIT 1"));
        source.bindAll(spaceId);
        if (!source.step())
            throw DataError(InterchangeTexts::tr("The space %1 has no source").arg(target.summary.spaceName));
        m_sourceId = source.text(0);
        m_spaceId = spaceId;
        for (const TodoRecord& record : target.records)
            writeRecord(record);
        m_codes->save();
    }

private:
    QString createSpace(const QString& name, const QString& code)
    {
        const QString spaceId = m_ids.newId();
        const std::int64_t now = sql::toMillis(m_now);
        space_rows::insertSpace(m_c, SpaceRowFields{.id = spaceId,
                                                    .name = name,
                                                    .icon = std::optional<QString>(),
                                                    .color = std::optional<std::int64_t>(),
                                                    .code = code,
                                                    .itemSequence = std::nullopt,
                                                    .taskListView = QStringLiteral("card"),
                                                    .tasksEnabled = true,
                                                    .goalsEnabled = true,
                                                    .allowSubtasks = true,
                                                    .maxTaskDepth = std::optional<std::int64_t>(),
                                                    .itemListsEnabled = true,
                                                    .createdAt = now,
                                                    .updatedAt = now});
        // A space needs at least one source, because items refer to a source and not to the space;
        // without this row, write would throw right after creating the space.
        rows::insertRow(m_c, QStringLiteral("sources"),
                        SourceRowFields{.id = m_ids.newId(),
                                        .spaceId = spaceId,
                                        .name = QStringLiteral("Local"),
                                        .icon = std::nullopt,
                                        .sourceType = std::nullopt}
                            .columns());
        return spaceId;
    }

    struct StoredItem {
        QString id;
        QString sourceId;
        QString itemType;
        std::optional<QString> parentId;
        QString codeId;
        QDateTime createdAt;
    };

    std::optional<StoredItem> stored(const QString& uid)
    {
        // The uid table can be assumed here because apply creates it before any writer exists.
        const auto id = storedTarget(m_statements, uid, kItemTarget, true);
        if (!id)
            return std::nullopt;
        auto& s = m_statements.get(QStringLiteral(
            "SELECT id, source_id, item_type, parent_id, code_id, created_at FROM space_items WHERE id = ?"));
        s.bindAll(*id);
        if (!s.step())
            return std::nullopt;
        return StoredItem{s.text(0),    s.text(1), s.text(2),
                          s.optText(3), s.text(4), sql::fromMillis(s.int64(5))};
    }

    // Keeps the uid as the row's id when it has the local form and is free in that table, so the
    // next import finds the row directly. Otherwise a new id is made, and remember must then store
    // the link.
    QString freshId(const QString& uid, const QString& table)
    {
        if (isOwnStyleId(uid)) {
            auto& s = m_statements.get(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(table));
            s.bindAll(uid);
            if (!s.step())
                return uid;
        }
        return m_ids.newId();
    }

    void remember(const QString& uid, const QString& target, const QString& id)
    {
        // No link is needed when both are equal, as storedTarget finds the row by its id. OR
        // REPLACE overwrites an old link whose row has been deleted.
        if (uid == id)
            return;
        m_statements
            .get(QStringLiteral(
                "INSERT OR REPLACE INTO interchange_uids (uid, target, target_id) VALUES (?, ?, ?)"))
            .bindAll(uid, target, id)
            .run();
    }

    // The parent is looked up in the database, so it must have been written earlier. It must be in
    // the same source, and of a fitting type: a task goes under a task, anything else under a
    // goalCompound. If not, the record is still imported, at the top level, with a note.
    std::optional<QString> parentIdFor(const TodoRecord& record)
    {
        if (!record.parentUid)
            return std::nullopt;
        const auto parent = stored(*record.parentUid);
        const bool fits = parent && parent->sourceId == m_sourceId &&
                          (record.itemType == QLatin1String(TaskItem::itemType)
                               ? parent->itemType == QLatin1String(TaskItem::itemType)
                               : parent->itemType == QLatin1String("goalCompound"));
        if (fits)
            return parent->id;
        m_notes << InterchangeTexts::tr("%1: its parent %2 is not here; imported at the top level")
                       .arg(record.origin, *record.parentUid);
        return std::nullopt;
    }

    void writeRecord(const TodoRecord& record)
    {
        const std::optional<StoredItem> existing = stored(record.uid);
        // An item never changes its type through an import. The return also skips the entries,
        // comments and labels of the record.
        if (existing && existing->itemType != record.itemType) {
            m_notes << InterchangeTexts::tr("%1: skipped: the item it matches is a %2")
                           .arg(record.origin, existing->itemType);
            return;
        }
        SpaceItemCommon common = record.common;
        common.contextId.reset();
        common.updatedAt = record.common.updatedAt.isValid() ? record.common.updatedAt : m_now;
        // An update keeps the item's identity: id, source, parent, code and creation time come
        // from the database, so a move made here since the last import survives. If a uid comes
        // twice in one import, the second record takes this path and updates the first one's row.
        if (existing) {
            common.id = existing->id;
            common.sourceId = existing->sourceId;
            common.parentId = existing->parentId;
            common.codeId = existing->codeId;
            common.createdAt = existing->createdAt;
        } else {
            common.id = freshId(record.uid, QStringLiteral("space_items"));
            common.sourceId = m_sourceId;
            common.parentId = parentIdFor(record);
            common.codeId = m_codes->codeFor(record.common.codeId);
            common.createdAt = record.common.createdAt.isValid() ? record.common.createdAt : m_now;
        }
        TodoRecord withEntries = record;
        // Entries are taken out of the copy because writeEntries stores them as rows of their own,
        // matched by uid. It needs the list's id, so it runs after the item is written.
        withEntries.entries.clear();
        const SpaceItem item = todo_record::toItem(withEntries, common);
        if (existing)
            space_item_rows::update(m_c, item);
        else
            space_item_rows::insert(m_c, item);
        remember(record.uid, kItemTarget, common.id);
        writeEntries(common.id, record.entries);
        writeComments(common.id, record.comments);
        // Labels are only added: one that is stored but missing from the file stays on the item.
        for (const QString& label : record.labels)
            m_statements
                .get(QStringLiteral("INSERT OR IGNORE INTO item_labels (item_id, label) VALUES (?, ?)"))
                .bindAll(common.id, label)
                .run();
    }

    void writeEntries(const QString& listId, const QList<TodoEntry>& entries)
    {
        for (const TodoEntry& entry : entries) {
            const QDateTime updated = entry.updatedAt.isValid() ? entry.updatedAt : m_now;
            const auto id = storedTarget(m_statements, entry.uid, kEntryTarget, true);
            if (id) {
                // Notes and creation time are not in the update, so they keep their stored values.
                // The list id in the condition means an entry that sits in another list is left as
                // it is.
                m_statements
                    .get(QStringLiteral("UPDATE list_entries SET title = ?, checked = ?, sort_order = ?, "
                                        "updated_at = ? WHERE id = ? AND list_item_id = ?"))
                    .bindAll(entry.title, entry.checked, static_cast<std::int64_t>(entry.sortOrder), updated,
                             *id, listId)
                    .run();
                continue;
            }
            const QString newId = freshId(entry.uid, QStringLiteral("list_entries"));
            m_statements
                .get(QStringLiteral(
                    "INSERT INTO list_entries (id, list_item_id, title, notes, checked, sort_order, "
                    "created_at, updated_at) VALUES (?, ?, ?, NULL, ?, ?, ?, ?)"))
                .bindAll(newId, listId, entry.title, entry.checked,
                         static_cast<std::int64_t>(entry.sortOrder),
                         entry.createdAt.isValid() ? entry.createdAt : m_now, updated)
                .run();
            remember(entry.uid, kEntryTarget, newId);
        }
    }

    void writeComments(const QString& itemId, const QList<TodoComment>& comments)
    {
        interchange::writeComments(m_statements, m_ids, itemId, comments, m_now);
    }

    sql::Connection& m_c;
    // Each of the writer's statements is prepared once per import, not once per item.
    sql::StatementCache m_statements;
    IdGenerator& m_ids;
    QDateTime m_now;
    QStringList& m_notes;
    QString m_spaceId;
    QString m_sourceId;
    // Optional because it can be built only once the target space is known; write fills it before
    // any record needs a code.
    std::optional<interchange::SpaceCodes> m_codes;
};

} // namespace

int ImportSummary::itemCount() const
{
    int n = 0;
    // Entries inside lists are not counted, and updated items count the same as new ones.
    for (const ImportTargetSummary& t : targets)
        n += t.tasks + t.lists + t.goals;
    return n;
}

QStringList ImportSummary::targetLines() const
{
    QStringList lines;
    for (const ImportTargetSummary& t : targets) {
        const QString tasks = InterchangeTexts::tr("%n task(s)", nullptr, t.tasks);
        const QString lists = InterchangeTexts::tr("%n list(s)", nullptr, t.lists);
        // All values go into one arg call, which fills them in a single pass, so a space name
        // containing %1 is not expanded again. With 3 tasks, 1 list and no goals, the untranslated
        // line reads: 3 task(s) and 1 list(s) into Home (HOME).
        QString line =
            t.goals
                ? InterchangeTexts::tr("%1 and %2 (and %3) into %4", "tasks, lists, goals, space")
                      .arg(tasks, lists, InterchangeTexts::tr("%n goal(s)", nullptr, t.goals), t.spaceName)
                : InterchangeTexts::tr("%1 and %2 into %3", "tasks, lists, space")
                      .arg(tasks, lists, t.spaceName);
        line += t.newSpace ? InterchangeTexts::tr(" (new space %1)").arg(t.spaceCode)
                           : QStringLiteral(" (%1)").arg(t.spaceCode);
        if (t.updates)
            line += InterchangeTexts::tr("; %n of them update items imported before", nullptr, t.updates);
        lines << line;
    }
    return lines;
}

QString ImportSummary::text() const
{
    QStringList lines = targetLines();
    // Each section appears only if it has content, so a clean import gives just the target lines,
    // with no line break at the end.
    if (!skipped.isEmpty()) {
        lines << InterchangeTexts::tr("Skipped:");
        for (const QString& s : skipped)
            lines << QStringLiteral("  ") + s;
    }
    if (!unknownProperties.isEmpty()) {
        QStringList names;
        for (auto it = unknownProperties.cbegin(); it != unknownProperties.cend(); ++it)
            names << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
        lines << InterchangeTexts::tr("Not imported (no place for them): %1")
                     .arg(names.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

InterchangeRepository::InterchangeRepository(AppDatabase& db, IdGenerator& ids, const Clock& clock)
    : m_db(db), m_ids(ids), m_clock(clock)
{
}

QFuture<QList<ExportedSpace>> InterchangeRepository::readSpaces(const std::optional<QString>& spaceCode)
{
    return m_db.run([spaceCode](sql::Connection& c) {
        // The label table is created by an import, so a database that never had one may lack it;
        // the export then goes on without labels.
        const bool withLabels = tableExists(c, QStringLiteral("item_labels"));
        QList<ExportedSpace> spaces;
        for (const SpaceHead& head : spacesToExport(c, spaceCode))
            spaces.append(
                {head.id, head.name, head.code, interchange::recordsOfSpace(c, head.id, withLabels)});
        return spaces;
    });
}

QFuture<ImportSummary> InterchangeRepository::preview(const QList<ImportSource>& sources,
                                                      const std::optional<QString>& spaceCode)
{
    // The sources and the code are captured by value, because the work is handed over as a future
    // and the caller's arguments may be gone when it runs.
    return m_db.run([sources, spaceCode](sql::Connection& c) {
        return summaryOf(resolve(c, sources, spaceCode), sources, spaceCode);
    });
}

QFuture<ImportSummary> InterchangeRepository::apply(const QList<ImportSource>& sources,
                                                    const std::optional<QString>& spaceCode)
{
    const QDateTime now = m_clock.now();
    // The generator is captured as a pointer, so it must live until the transaction has run. The
    // time is read once before, which gives all rows of one import the same fallback time.
    IdGenerator* ids = &m_ids;
    return m_db.transaction([sources, spaceCode, now, ids](sql::Connection& c) {
        // Both tables must exist before resolve and the writer run: the writer looks up uids and
        // inserts labels without checking for them.
        c.exec(kCreateUids);
        interchange::ensureLabelTable(c);
        QList<ResolvedTarget> targets = resolve(c, sources, spaceCode);
        ImportSummary summary = summaryOf(targets, sources, spaceCode);
        // The writer appends its notes to summary.skipped, so the summary is built first and
        // returned last. Notes made while writing, such as one about a missing parent, therefore
        // appear after apply but not in a preview.
        ImportWriter writer(c, *ids, now, summary.skipped);
        for (ResolvedTarget& target : targets)
            writer.write(target);
        return summary;
    });
}
