#pragma once

#include "data/database/app_database.h"
#include "data/models/items/space_item.h"
#include "data/repositories/space_item_row.h"
#include "foundation/id_generator.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

// A new item's id and visible code.
struct AllocatedSpaceItemId {
    QString id;
    QString codeId;

    bool operator==(const AllocatedSpaceItemId&) const = default;
};

// The one writer of space_items and the common path by which items are read. Goals are read through
// the factory table; tasks and lists have repositories of their own on top of this one.
class SpaceItemRepository {
public:
    using Factory = SpaceItem (*)(const SpaceItemCommon& common, const ItemDetails& details);

    SpaceItemRepository(AppDatabase& database, IdGenerator& ids) : m_db(database), m_ids(ids) {}

    [[nodiscard]] AppDatabase& database() const { return m_db; }
    [[nodiscard]] IdGenerator& ids() const { return m_ids; }

    // An empty object for none; throws FormatError for text that is not a JSON object.
    [[nodiscard]] static ItemDetails decodeDetails(const std::optional<QString>& details);
    // The common fields of a row, date-times in local time, the flag parsed, the status still a name.
    [[nodiscard]] static SpaceItemCommon commonFromRow(const SpaceItemRow& row);
    // item_type → the goal kind that reads it; tasks and lists have no entry.
    [[nodiscard]] static const QHash<QString, Factory>& factories();
    // The goal a row holds; none for a type without a factory. Throws when the row cannot be read.
    [[nodiscard]] static std::optional<SpaceItem> fromRow(const SpaceItemRow& row);
    // The position goals among `rows`, in order; a row that does not read as one is left out (and logged).
    [[nodiscard]] static QList<PositionGoalItem> positionGoalsFromRows(const QList<SpaceItemRow>& rows);

    // The rows of a source (of one type when given), in storage order.
    [[nodiscard]] QFuture<QList<SpaceItemRow>> getRowsForSource(const QString& sourceId,
                                                                const std::optional<QString>& itemType = {});
    [[nodiscard]] QFuture<std::optional<SpaceItemRow>> getRowById(const QString& id);
    // The row whose visible code is exactly `codeId` ("HOME-012"); none when no item has it.
    [[nodiscard]] QFuture<std::optional<SpaceItemRow>> getRowByCode(const QString& codeId);
    // The source's top-level goals (no parent), in storage order, read into their kinds on the database
    // worker. Fails when a goal row cannot be read.
    [[nodiscard]] QFuture<QList<SpaceItem>> getTopLevelGoalsForSource(const QString& sourceId);
    // The same, read on the worker's connection.
    [[nodiscard]] static QList<SpaceItem> readTopLevelGoals(sql::Connection& c, const QString& sourceId);
    // The rows of the source whose parent is `parentId` and whose type is `itemType`, in storage order.
    [[nodiscard]] QFuture<QList<SpaceItemRow>> getChildRows(const QString& sourceId, const QString& parentId,
                                                            const QString& itemType);
    // The space's next item number and a new id, in one transaction. Fails when the space is missing.
    [[nodiscard]] QFuture<AllocatedSpaceItemId> allocate(const QString& spaceId);
    [[nodiscard]] QFuture<void> insert(const SpaceItem& item);
    // Writes everything that can change; id, source, type, parent, code and creation time stay.
    [[nodiscard]] QFuture<void> update(const SpaceItem& item);
    // Sets updated_at and nothing else.
    [[nodiscard]] QFuture<void> touch(const QString& id, const QDateTime& at);
    // Sets the flag and nothing else; updated_at stays.
    [[nodiscard]] QFuture<void> setFlagged(const QString& id, SpaceItemFlag flag);
    // Deletes the row; the database's cascades take its entries, trackers, comments and children.
    [[nodiscard]] QFuture<void> remove(const QString& id);

private:
    AppDatabase& m_db;
    IdGenerator& m_ids;
};

// The statements behind SpaceItemRepository, for repositories that compose them into one job on the
// database worker. Each is a single statement unless it says otherwise.
namespace space_item_rows {

[[nodiscard]] QList<SpaceItemRow> selectForSource(sql::Connection& c, const QString& sourceId,
                                                  const std::optional<QString>& itemType);
[[nodiscard]] std::optional<SpaceItemRow> selectById(sql::Connection& c, const QString& id);
[[nodiscard]] std::optional<SpaceItemRow> selectByCode(sql::Connection& c, const QString& codeId);
// The rows of the source without a parent and of one of `itemTypes`, in storage order.
[[nodiscard]] QList<SpaceItemRow> selectTopLevel(sql::Connection& c, const QString& sourceId,
                                                 const QStringList& itemTypes);
[[nodiscard]] QList<SpaceItemRow> selectChildren(sql::Connection& c, const QString& sourceId,
                                                 const QString& parentId, const QString& itemType);
[[nodiscard]] QList<SpaceItemRow> selectChildren(sql::StatementCache& statements, const QString& sourceId,
                                                 const QString& parentId, const QString& itemType);
// Every row of `childType` whose parent is of `parentType` in the same source, in storage order, and
// the ids of every item of `parentType` (children or not).
struct ChildRowsOfAll {
    QStringList parentIds;
    QList<SpaceItemRow> children;
};
[[nodiscard]] ChildRowsOfAll selectChildrenOfAll(sql::StatementCache& statements, const QString& parentType,
                                                 const QString& childType);
// Reads and bumps the space's item sequence inside its own transaction.
[[nodiscard]] AllocatedSpaceItemId allocate(sql::Connection& c, const QString& spaceId, const QString& newId);
void insert(sql::Connection& c, const SpaceItem& item);
void update(sql::Connection& c, const SpaceItem& item);
void touch(sql::Connection& c, const QString& id, const QDateTime& at);
void setFlagged(sql::Connection& c, const QString& id, SpaceItemFlag flag);
// Replaces the details text alone.
void writeDetails(sql::Connection& c, const QString& id, const ItemDetails& details);
void remove(sql::Connection& c, const QString& id);

} // namespace space_item_rows
