/*
 * Feeds arbitrary bytes to the readers of stored text and tells an orderly refusal from a fault.
 * Bytes become a string, the reader runs inside a wrapper that swallows the app's own errors, and
 * reminders and recurrences are also written and read again. A mismatch aborts the process, and
 * other exceptions escape to the caller. Targets return 0 whether the input was read or refused.
 */
#include "fuzz/fuzz_targets.h"

#include "data/models/app_icon.h"
#include "data/models/items/space_item.h"
#include "data/repositories/item_list_repository.h"
#include "data/repositories/space_item_repository.h"
#include "data/repositories/task_item_repository.h"
#include "data/serializers/recurrence_serializer.h"
#include "data/serializers/reminder_serializer.h"
#include "data/serializers/schedule_serializer.h"
#include "foundation/errors.h"
#include "ui/controls/markdown_preview.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

QString text(const std::uint8_t* data, std::size_t size)
{
    // The size is passed explicitly because the bytes need not end in a zero; invalid UTF-8 is
    // replaced, not rejected.
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Aborts instead of throwing, so no handler, including the wrapper below, can mistake a finding
// for a refusal.
[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

// Runs `read`; the app's own refusals are expected, every other exception is a finding.
template <typename F> void refusesOrReads(F read)
{
    try {
        read();
    } catch (const AppError&) {
    }
}

} // namespace

int reminder(const std::uint8_t* data, std::size_t size)
{
    refusesOrReads([&] {
        const Reminder read = reminderFromJson(text(data, size));
        // Compares the two models, not the texts, because differently written inputs may mean the
        // same reminder.
        if (!(reminderFromJson(reminderToJson(read)) == read))
            finding("a reminder reads differently after being written");
    });
    return 0;
}

int recurrence(const std::uint8_t* data, std::size_t size)
{
    refusesOrReads([&] {
        const Recurrence read = recurrenceFromJson(text(data, size));
        if (!(recurrenceFromJson(recurrenceToJson(read)) == read))
            finding("a recurrence reads differently after being written");
    });
    return 0;
}

int schedule(const std::uint8_t* data, std::size_t size)
{
    refusesOrReads([&] { (void)scheduleFromJson(text(data, size)); });
    return 0;
}

int details(const std::uint8_t* data, std::size_t size)
{
    // The first byte is a selector, so an empty input has nothing to choose a kind with.
    if (size == 0)
        return 0;
    // The order matters to saved inputs: moving an entry changes which kind their first byte
    // selects.
    static const QString kinds[] = {
        QString(TaskItem::itemType),         QString(ItemListItem::itemType),
        QString(BasicGoalItem::itemType),    QString(AccumulateGoalItem::itemType),
        QString(PositionGoalItem::itemType), QString(CompoundGoalItem::itemType),
        QString(ValueGoalItem::itemType),    QString(IntervalGoalItem::itemType),
    };
    SpaceItemRow row;
    row.id = QStringLiteral("item");
    row.sourceId = QStringLiteral("source");
    // With eight kinds, a first byte of 9 gives index 1, the item list.
    row.itemType = kinds[data[0] % std::size(kinds)];
    row.codeId = QStringLiteral("HOME-001");
    row.title = QStringLiteral("Item");
    row.status = QStringLiteral("newItem");
    // The only field taken from the input; the fixed values above keep the fuzzing on the details
    // text. A one-byte input gives empty details.
    row.details = text(data + 1, size - 1);
    refusesOrReads([&] {
        if (row.itemType == TaskItem::itemType) {
            const TaskItem task = TaskItemRepository::toModel(row, {}, 0);
            (void)buildDetails(SpaceItem{task});
        } else if (row.itemType == ItemListItem::itemType) {
            const ItemListItem list = ItemListRepository::toModel(row, {});
            (void)buildDetails(SpaceItem{list});
        } else if (const std::optional<SpaceItem> goal = SpaceItemRepository::fromRow(row)) {
            (void)buildDetails(*goal);
        } else {
            // Reached when fromRow returns an empty optional for a kind from the table, as opposed
            // to refusing the details with an error.
            finding("a goal kind has no reader");
        }
    });
    return 0;
}

int icon(const std::uint8_t* data, std::size_t size)
{
    // Refusal here is an empty optional, and there is no wrapper, so even an AppError would
    // escape.
    if (const std::optional<AppIcon> read = AppIcon::fromString(text(data, size)))
        (void)read->toString();
    return 0;
}

int markdown(const std::uint8_t* data, std::size_t size)
{
    // The first byte is needed for the line count, which the remainder keeps between 0 and 7: a
    // byte of 13 asks for 5.
    if (size == 0)
        return 0;
    (void)markdownPreview(text(data + 1, size - 1), data[0] % 8);
    return 0;
}

} // namespace fuzz
