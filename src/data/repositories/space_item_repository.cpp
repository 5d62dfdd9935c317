/*
 * Maps space_items rows to typed items and back in two layers: the functions in space_item_rows
 * run SQL on a given connection, and the repository's methods wrap them in jobs on the database
 * worker. Code already inside a job, such as the item lists' writes, calls the lower layer
 * directly and so can combine several steps. On the way in, a row passes through commonFromRow and
 * decodeDetails to the factory for its type; on the way out, an item becomes columns and one JSON
 * details text. Only goal kinds have a factory here, so fromRow gives nothing for tasks and lists.
 */
#include "data/repositories/space_item_repository.h"

#include "data/repositories/read_ahead.h"

#include "foundation/log_categories.h"

#include <QDebug>
#include <nlohmann/json.hpp>

#include <cstdint>

namespace {

// The position of each name counts: readRow reads by index 0 to 15 and insert binds its 16 values
// in this order. The separator matters too, since selectChildrenOfAll rewrites each comma and
// space to add a table prefix.
const QString kColumns = QStringLiteral(
    "id, source_id, item_type, parent_id, code_id, title, description, priority, context_id, due_by, "
    "scheduled_at, status, flagged, details, created_at, updated_at");

SpaceItemRow readRow(const sql::Statement& s)
{
    SpaceItemRow row;
    row.id = s.text(0);
    row.sourceId = s.text(1);
    row.itemType = s.text(2);
    row.parentId = s.optText(3);
    row.codeId = s.text(4);
    row.title = s.text(5);
    row.description = s.optText(6);
    row.priority = s.optInt64(7);
    row.contextId = s.optText(8);
    row.dueBy = s.optInt64(9);
    row.scheduledAt = s.optInt64(10);
    row.status = s.text(11);
    row.flagged = s.optText(12);
    row.details = s.optText(13);
    row.createdAt = s.int64(14);
    row.updatedAt = s.int64(15);
    return row;
}

// qint64 is long long, while std::int64_t is plain long on some 64-bit platforms, so the two
// optionals can be different types and are converted explicitly.
std::optional<std::int64_t> toInt64(const std::optional<qint64>& value)
{
    if (!value)
        return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

std::optional<QDateTime> toDateTime(const std::optional<qint64>& ms)
{
    if (!ms)
        return std::nullopt;
    return sql::fromMillis(*ms);
}

QString detailsText(const SpaceItem& item)
{
    return QString::fromStdString(buildDetails(item).dump());
}

template <typename Kind> SpaceItem make(const SpaceItemCommon& common, const ItemDetails& details)
{
    return Kind::fromCommon(common, details);
}

} // namespace

// Null details count as an empty object. Any other text must parse to a JSON object, so a stored
// array or number throws a FormatError just as broken text does.
ItemDetails SpaceItemRepository::decodeDetails(const std::optional<QString>& details)
{
    if (!details)
        return item_details::emptyObject();
    // Most items share a few details texts (a task to do, with no repetition and no reminder): the
    // decoded form of the texts met last is kept per reading thread, and copying it is far cheaper than
    // parsing again.
    thread_local QHash<QString, ItemDetails> recent;
    if (const auto kept = recent.constFind(*details); kept != recent.cend())
        return *kept;
    ItemDetails decoded;
    try {
        decoded = ItemDetails::parse(details->toStdString());
    } catch (const ItemDetails::exception& e) {
        // Not only malformed text: a number beyond a double (1e999) fails as out of range.
        throw FormatError(QStringLiteral("Item details are not JSON: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!decoded.is_object())
        throw FormatError(QStringLiteral("Item details are not a JSON object"));
    constexpr qsizetype kKept = 64;
    constexpr qsizetype kLongestKept = 512;
    // Only texts that passed both checks get here, so a bad one is parsed and refused again each
    // time. Size counts UTF-16 units: a text of 512 is kept, one of 513 is not. When 64 texts are
    // held, a new one empties the table and becomes its only entry, which bounds the memory
    // without tracking use.
    if (details->size() <= kLongestKept) {
        if (recent.size() >= kKept)
            recent.clear();
        recent.insert(*details, decoded);
    }
    return decoded;
}

SpaceItemCommon SpaceItemRepository::commonFromRow(const SpaceItemRow& row)
{
    SpaceItemCommon common;
    common.codeId = row.codeId;
    common.contextId = row.contextId;
    common.createdAt = sql::fromMillis(row.createdAt);
    common.description = row.description;
    common.dueBy = toDateTime(row.dueBy);
    common.flagged = parseSpaceItemFlag(row.flagged);
    common.id = row.id;
    common.parentId = row.parentId;
    common.priority = row.priority;
    common.scheduledAt = toDateTime(row.scheduledAt);
    common.sourceId = row.sourceId;
    common.status = row.status;
    common.title = row.title;
    common.updatedAt = sql::fromMillis(row.updatedAt);
    return common;
}

const QHash<QString, SpaceItemRepository::Factory>& SpaceItemRepository::factories()
{
    // A function-local static is initialised once even when threads race to it. The keys also
    // decide which kinds readTopLevelGoals selects, so a goal kind added here is picked up there
    // as well.
    static const QHash<QString, Factory> table{
        {QString(BasicGoalItem::itemType), &make<BasicGoalItem>},
        {QString(AccumulateGoalItem::itemType), &make<AccumulateGoalItem>},
        {QString(PositionGoalItem::itemType), &make<PositionGoalItem>},
        {QString(CompoundGoalItem::itemType), &make<CompoundGoalItem>},
        {QString(ValueGoalItem::itemType), &make<ValueGoalItem>},
        {QString(IntervalGoalItem::itemType), &make<IntervalGoalItem>},
    };
    return table;
}

// An unknown type gives none before its details are looked at, while a known type with unreadable
// details throws. The callers differ in what they make of that: readTopLevelGoals lets it fail the
// whole read, positionGoalsFromRows skips the row.
std::optional<SpaceItem> SpaceItemRepository::fromRow(const SpaceItemRow& row)
{
    const auto factory = factories().constFind(row.itemType);
    if (factory == factories().cend())
        return std::nullopt;
    return (*factory)(commonFromRow(row), decodeDetails(row.details));
}

QFuture<QList<SpaceItemRow>> SpaceItemRepository::getRowsForSource(const QString& sourceId,
                                                                   const std::optional<QString>& itemType)
{
    return m_db.run([sourceId, itemType](sql::Connection& c) {
        return space_item_rows::selectForSource(c, sourceId, itemType);
    });
}

QList<SpaceItem> SpaceItemRepository::readTopLevelGoals(sql::Connection& c, const QString& sourceId)
{
    QList<SpaceItem> goals;
    // Only the goals' rows are read: tasks and lists are most of a source's items.
    static const QStringList goalTypes = factories().keys();
    for (const SpaceItemRow& row : space_item_rows::selectTopLevel(c, sourceId, goalTypes)) {
        if (auto goal = fromRow(row))
            goals << std::move(*goal);
    }
    return goals;
}

QFuture<QList<SpaceItem>> SpaceItemRepository::getTopLevelGoalsForSource(const QString& sourceId)
{
    return m_db.run([sourceId](sql::Connection& c) {
        // The kept value must have been stored as exactly QList<SpaceItem>, the type
        // readTopLevelGoals returns, because any_cast throws on a different one.
        if (auto kept = read_ahead::take<QList<SpaceItem>>(c, read_ahead::Kind::topLevelGoals, sourceId))
            return std::move(*kept);
        return readTopLevelGoals(c, sourceId);
    });
}

QFuture<std::optional<SpaceItemRow>> SpaceItemRepository::getRowById(const QString& id)
{
    return m_db.run([id](sql::Connection& c) { return space_item_rows::selectById(c, id); });
}

QFuture<std::optional<SpaceItemRow>> SpaceItemRepository::getRowByCode(const QString& codeId)
{
    return m_db.run([codeId](sql::Connection& c) { return space_item_rows::selectByCode(c, codeId); });
}

QList<PositionGoalItem> SpaceItemRepository::positionGoalsFromRows(const QList<SpaceItemRow>& rows)
{
    QList<PositionGoalItem> out;
    for (const SpaceItemRow& row : rows) {
        try {
            const std::optional<SpaceItem> item = fromRow(row);
            // Goals of other kinds are left out without a log line, and so is a type with no
            // factory.
            if (item && std::holds_alternative<PositionGoalItem>(*item))
                out << std::get<PositionGoalItem>(*item);
        } catch (const std::exception& e) {
            // One unreadable sub-goal must not hide the others.
            qCDebug(lcData).noquote() << "Sub-goal" << row.id << "left out:" << e.what();
        }
    }
    return out;
}

QFuture<QList<SpaceItemRow>>
SpaceItemRepository::getChildRows(const QString& sourceId, const QString& parentId, const QString& itemType)
{
    return m_db.run([sourceId, parentId, itemType](sql::Connection& c) {
        return space_item_rows::selectChildren(c, sourceId, parentId, itemType);
    });
}

QFuture<AllocatedSpaceItemId> SpaceItemRepository::allocate(const QString& spaceId)
{
    // Only the id and code are made here. The row comes with a later insert, so a caller that
    // never inserts leaves a gap in the space's numbers.
    const QString newId = m_ids.newId();
    return m_db.run(
        [spaceId, newId](sql::Connection& c) { return space_item_rows::allocate(c, spaceId, newId); });
}

QFuture<void> SpaceItemRepository::insert(const SpaceItem& item)
{
    return m_db.run([item](sql::Connection& c) { space_item_rows::insert(c, item); });
}

QFuture<void> SpaceItemRepository::update(const SpaceItem& item)
{
    return m_db.run([item](sql::Connection& c) { space_item_rows::update(c, item); });
}

QFuture<void> SpaceItemRepository::touch(const QString& id, const QDateTime& at)
{
    return m_db.run([id, at](sql::Connection& c) { space_item_rows::touch(c, id, at); });
}

QFuture<void> SpaceItemRepository::setFlagged(const QString& id, SpaceItemFlag flag)
{
    return m_db.run([id, flag](sql::Connection& c) { space_item_rows::setFlagged(c, id, flag); });
}

QFuture<void> SpaceItemRepository::remove(const QString& id)
{
    return m_db.run([id](sql::Connection& c) { space_item_rows::remove(c, id); });
}

namespace space_item_rows {

QList<SpaceItemRow> selectForSource(sql::Connection& c, const QString& sourceId,
                                    const std::optional<QString>& itemType)
{
    // Read once per source in every pass: the statements are kept by the connection.
    static const QString ofType =
        QStringLiteral("SELECT %1 FROM space_items WHERE source_id = ? AND item_type = ? ORDER BY rowid")
            .arg(kColumns);
    static const QString ofAnyType =
        QStringLiteral("SELECT %1 FROM space_items WHERE source_id = ? ORDER BY rowid").arg(kColumns);
    auto s = c.reuse(itemType ? ofType : ofAnyType);
    s->bind(1, sourceId);
    // The second placeholder exists only in ofType, so this test must match the choice of
    // statement above.
    if (itemType)
        s->bind(2, *itemType);
    QList<SpaceItemRow> rows;
    while (s->step())
        rows << readRow(*s);
    return rows;
}

std::optional<SpaceItemRow> selectById(sql::Connection& c, const QString& id)
{
    auto s = c.prepare(QStringLiteral("SELECT %1 FROM space_items WHERE id = ?").arg(kColumns));
    s.bindAll(id);
    if (!s.step())
        return std::nullopt;
    return readRow(s);
}

std::optional<SpaceItemRow> selectByCode(sql::Connection& c, const QString& codeId)
{
    // Codes are unique in practice (the space code is, and its sequence never repeats); an imported
    // copy could share one, and then the oldest row answers.
    auto s = c.prepare(
        QStringLiteral("SELECT %1 FROM space_items WHERE code_id = ? ORDER BY created_at, rowid LIMIT 1")
            .arg(kColumns));
    s.bindAll(codeId);
    if (!s.step())
        return std::nullopt;
    return readRow(s);
}

QList<SpaceItemRow> selectTopLevel(sql::Connection& c, const QString& sourceId, const QStringList& itemTypes)
{
    // The kinds go in as one JSON array, so one kept statement serves any set of them.
    static const QString sql = QStringLiteral("SELECT %1 FROM space_items WHERE source_id = ? AND parent_id IS NULL "
                                              "AND item_type IN (SELECT value FROM json_each(?)) ORDER BY rowid")
                                   .arg(kColumns);
    auto s = c.reuse(sql);
    nlohmann::json kinds = nlohmann::json::array();
    for (const QString& type : itemTypes)
        kinds.push_back(type.toStdString());
    // Two kinds a and b, for example, are bound as the text ["a","b"], which json_each expands to
    // one row per kind; an empty list gives [] and so matches no items.
    s->bindAll(sourceId, QString::fromStdString(kinds.dump()));
    QList<SpaceItemRow> rows;
    while (s->step())
        rows << readRow(*s);
    return rows;
}

QList<SpaceItemRow> selectChildren(sql::Connection& c, const QString& sourceId, const QString& parentId,
                                   const QString& itemType)
{
    // This cache lives for one call only. A caller going through many parents does better to hold
    // its own cache and use the other overload, so that the statement can be kept between them.
    sql::StatementCache statements(c);
    return selectChildren(statements, sourceId, parentId, itemType);
}

QList<SpaceItemRow> selectChildren(sql::StatementCache& statements, const QString& sourceId,
                                   const QString& parentId, const QString& itemType)
{
    sql::Statement& s = statements.get(QStringLiteral("SELECT %1 FROM space_items WHERE parent_id = ? AND "
                                                      "source_id = ? AND item_type = ? ORDER BY rowid")
                                           .arg(kColumns));
    s.bindAll(parentId, sourceId, itemType);
    QList<SpaceItemRow> rows;
    while (s.step())
        rows << readRow(s);
    return rows;
}

// Does the work of selectChildren for all parents of a type with two queries in place of one per
// parent. parentIds holds parents without children too, which the join alone would not show. The
// children come in one rowid order, mixed across parents, so a caller has to group them by
// parentId; within one parent the order is that of selectChildren.
ChildRowsOfAll selectChildrenOfAll(sql::StatementCache& statements, const QString& parentType,
                                   const QString& childType)
{
    ChildRowsOfAll out;
    sql::Statement& parents =
        statements.get(QStringLiteral("SELECT id FROM space_items WHERE item_type = ?"));
    parents.bindAll(parentType);
    while (parents.step())
        out.parentIds << parents.text(0);
    QString columns = kColumns;
    // Both sides of the join have the same column names, so bare ones would be ambiguous. The
    // query text supplies the first prefix and this adds the rest: `id, source_id` ends up as
    // `c.id, c.source_id`.
    columns.replace(QStringLiteral(", "), QStringLiteral(", c."));
    sql::Statement& children = statements.get(
        QStringLiteral("SELECT c.%1 FROM space_items c JOIN space_items p ON p.id = c.parent_id "
                       "WHERE c.item_type = ? AND p.item_type = ? AND c.source_id = p.source_id "
                       "ORDER BY c.rowid")
            .arg(columns));
    children.bindAll(childType, parentType);
    while (children.step())
        out.children << readRow(children);
    return out;
}

AllocatedSpaceItemId allocate(sql::Connection& c, const QString& spaceId, const QString& newId)
{
    // Reading and raising the sequence belong to one transaction, so that no other write comes
    // between them and two items do not get the same number. A stored 41 gives 42, which is both
    // written back and used in the code.
    sql::Transaction tx(c);
    auto read = c.prepare(QStringLiteral("SELECT code, item_sequence FROM spaces WHERE id = ?"));
    read.bindAll(spaceId);
    if (!read.step())
        throw DataError(QStringLiteral("No space with id %1").arg(spaceId));
    const QString code = read.text(0);
    const std::int64_t next = read.int64(1) + 1;
    c.prepare(QStringLiteral("UPDATE spaces SET item_sequence = ? WHERE id = ?"))
        .bindAll(next, spaceId)
        .run();
    tx.commit();
    // At least three digits: HOME-001, HOME-042, HOME-1000.
    return {newId, QStringLiteral("%1-%2").arg(code).arg(next, 3, 10, QLatin1Char('0'))};
}

void insert(sql::Connection& c, const SpaceItem& item)
{
    const SpaceItemBase& b = itemBase(item);
    c.prepare(QStringLiteral(
                  "INSERT INTO space_items (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(kColumns))
        .bindAll(b.id, b.sourceId, itemType(item), b.parentId, b.codeId, b.title, b.description,
                 toInt64(b.priority), b.contextId, b.dueBy, b.scheduledAt,
                 spaceItemStatusName(itemStatus(item)), spaceItemFlagName(b.flagged), detailsText(item),
                 b.createdAt, b.updatedAt)
        .run();
}

// Source, type, parent, code and creation time are not among the columns set, so an update cannot
// move an item or change its kind. The details text is rebuilt whole from the item, and updated_at
// is taken from it as well, so the caller sets the new time first, as the list's rename does.
void update(sql::Connection& c, const SpaceItem& item)
{
    const SpaceItemBase& b = itemBase(item);
    c.prepare(
         QStringLiteral("UPDATE space_items SET title = ?, description = ?, priority = ?, context_id = ?, "
                        "due_by = ?, scheduled_at = ?, status = ?, flagged = ?, details = ?, updated_at = ? "
                        "WHERE id = ?"))
        .bindAll(b.title, b.description, toInt64(b.priority), b.contextId, b.dueBy, b.scheduledAt,
                 spaceItemStatusName(itemStatus(item)), spaceItemFlagName(b.flagged), detailsText(item),
                 b.updatedAt, b.id)
        .run();
}

void touch(sql::Connection& c, const QString& id, const QDateTime& at)
{
    c.prepare(QStringLiteral("UPDATE space_items SET updated_at = ? WHERE id = ?")).bindAll(at, id).run();
}

// Leaves updated_at as it is; a caller that wants the change to show there must also call touch.
void setFlagged(sql::Connection& c, const QString& id, SpaceItemFlag flag)
{
    c.prepare(QStringLiteral("UPDATE space_items SET flagged = ? WHERE id = ?"))
        .bindAll(spaceItemFlagName(flag), id)
        .run();
}

// Replaces the whole text, so the caller passes the full object, read and then changed, not just
// the new keys. updated_at is not set here, which is why setChecked touches the list separately.
void writeDetails(sql::Connection& c, const QString& id, const ItemDetails& details)
{
    c.prepare(QStringLiteral("UPDATE space_items SET details = ? WHERE id = ?"))
        .bindAll(QString::fromStdString(details.dump()), id)
        .run();
}

// Names only the item's own row; what goes with it, such as a list's entries, is left to the
// schema's foreign keys.
void remove(sql::Connection& c, const QString& id)
{
    c.prepare(QStringLiteral("DELETE FROM space_items WHERE id = ?")).bindAll(id).run();
}

} // namespace space_item_rows
