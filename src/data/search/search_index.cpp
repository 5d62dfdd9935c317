/*
 * Keeps a full-text copy of the items and brings it up to date from notes. Triggers write the id
 * of a changed item into search_dirty; refresh() reads those ids, replaces the rows of these items
 * and clears the notes, or builds everything again when the rebuild mark is among them. An item's
 * index row and its search_docs row share one number, so the two are written and removed together.
 * ensure() has to run on a connection first, because it registers the ranking function and creates
 * the tables and triggers that the rest relies on.
 */
#include "data/search/search_index.h"

#include "data/models/items/space_item_flag.h"
#include "data/search/markdown_text.h"
#include "foundation/log_categories.h"
#include "foundation/sqlite.h"

#include <QHash>
#include <QStringList>
#include <climits>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace search_index {

namespace {

// The ranking reads the item's closed state from the index itself, so it needs no other table for the
// thousands of rows a short prefix matches; the rows shown are looked up afterwards.
const QString kIndexTable = QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS \"search_index\" USING fts5("
                                           "code, title, label, description, entry, comment, "
                                           "closed UNINDEXED, "
                                           "tokenize = 'unicode61 remove_diacritics 2', prefix = '2 3')");
// A column the current layout has and earlier ones lacked: without it the index is made anew.
const QString kLayoutColumn = QStringLiteral("closed");

// "doc" is an INTEGER PRIMARY KEY, so SQLite hands out its number on insert, and that number
// becomes the rowid in search_index. UNIQUE on the item keeps it to one index row: a second insert
// without removeDocument() first would fail.
const QString kDocsTable = QStringLiteral("CREATE TABLE IF NOT EXISTS \"search_docs\" ("
                                          "\"doc\" INTEGER PRIMARY KEY, "
                                          "\"item_id\" TEXT NOT NULL UNIQUE)");

// WITHOUT ROWID: the update hook is not called for it, so a noted item adds no table to the change
// notices of the write that noted it.
const QString kDirtyTable = QStringLiteral("CREATE TABLE IF NOT EXISTS \"search_dirty\" ("
                                           "\"item_id\" TEXT NOT NULL, "
                                           "PRIMARY KEY (\"item_id\")) WITHOUT ROWID");

// Noted under this id, the whole index is rebuilt at the next refresh.
const QString kRebuildMark = QStringLiteral("*");

// The table and the name stand beside the finished statement because ensure() asks for both before
// it runs it: whether the table exists, and whether the trigger was already there.
struct TriggerSpec {
    QString table;
    QString name;
    QString statement;
};

// The column is put in as SQL text, such as NEW.id, since it names a value inside a trigger body.
// The closing "; " lets two notes be joined into one body, and OR IGNORE makes a second note of
// the same item harmless.
QString noteItem(const QString& column)
{
    return QStringLiteral("INSERT OR IGNORE INTO \"search_dirty\" (\"item_id\") VALUES (%1); ").arg(column);
}

// The update triggers note both the OLD and the NEW owner: an entry moved from list A to list B
// changes the text of both. The columns after UPDATE OF on space_items are those readIndexedItem()
// reads, so a column newly added to the index text belongs there too. As the statements say IF NOT
// EXISTS, a changed body under an old name does not replace the trigger a file already has.
QList<TriggerSpec> searchTriggers()
{
    const auto make = [](const QString& table, const QString& name, const QString& event,
                         const QString& body) {
        return TriggerSpec{
            table, name,
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1\" AFTER %2 ON \"%3\" BEGIN %4END")
                .arg(name, event, table, body)};
    };
    return {
        make(QStringLiteral("space_items"), QStringLiteral("search_items_inserted"), QStringLiteral("INSERT"),
             noteItem(QStringLiteral("NEW.id"))),
        make(QStringLiteral("space_items"), QStringLiteral("search_items_updated"),
             QStringLiteral("UPDATE OF id, code_id, title, description, status, flagged, details"),
             noteItem(QStringLiteral("OLD.id")) + noteItem(QStringLiteral("NEW.id"))),
        make(QStringLiteral("space_items"), QStringLiteral("search_items_deleted"), QStringLiteral("DELETE"),
             noteItem(QStringLiteral("OLD.id"))),
        make(QStringLiteral("list_entries"), QStringLiteral("search_entries_inserted"),
             QStringLiteral("INSERT"), noteItem(QStringLiteral("NEW.list_item_id"))),
        make(QStringLiteral("list_entries"), QStringLiteral("search_entries_updated"),
             QStringLiteral("UPDATE OF title, list_item_id"),
             noteItem(QStringLiteral("OLD.list_item_id")) + noteItem(QStringLiteral("NEW.list_item_id"))),
        make(QStringLiteral("list_entries"), QStringLiteral("search_entries_deleted"),
             QStringLiteral("DELETE"), noteItem(QStringLiteral("OLD.list_item_id"))),
        make(QStringLiteral("comments"), QStringLiteral("search_comments_inserted"), QStringLiteral("INSERT"),
             noteItem(QStringLiteral("NEW.space_item_id"))),
        make(QStringLiteral("comments"), QStringLiteral("search_comments_updated"),
             QStringLiteral("UPDATE OF body, space_item_id"),
             noteItem(QStringLiteral("OLD.space_item_id")) + noteItem(QStringLiteral("NEW.space_item_id"))),
        make(QStringLiteral("comments"), QStringLiteral("search_comments_deleted"), QStringLiteral("DELETE"),
             noteItem(QStringLiteral("OLD.space_item_id"))),
    };
}

// A virtual table is listed in sqlite_master with the type "table" as well, so this also finds
// search_index.
bool searchSchemaHas(sql::Connection& c, const QString& type, const QString& name)
{
    auto s = c.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ?"));
    s.bindAll(type, name);
    return s.step();
}

bool searchHasTable(sql::Connection& c, const QString& name)
{
    return searchSchemaHas(c, QStringLiteral("table"), name);
}

bool searchIndexHasColumn(sql::Connection& c, const QString& column)
{
    auto s = c.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info('search_index') WHERE name = ?"));
    s.bindAll(column);
    return s.step();
}

// The words the label column holds: the flag's name unless there is none, and a reminder's own title.
QString labelText(const std::optional<QString>& flagged, const std::optional<QString>& details)
{
    // Labels are joined with a line break: a flag's name and a reminder's title become two lines
    // of one column, and either may be absent. With neither, the column holds an empty text.
    QStringList labels;
    const SpaceItemFlag flag = parseSpaceItemFlag(flagged);
    if (flag != SpaceItemFlag::none)
        labels << spaceItemFlagLabel(flag);
    if (details && !details->isEmpty()) {
        // Stored JSON is read, never trusted: anything but an object with a text label adds nothing.
        const auto json = nlohmann::json::parse(details->toStdString(), nullptr, false);
        // With exceptions turned off, parse() gives a discarded value for malformed text, and
        // is_object() is false for that too, so one test covers both bad JSON and JSON of another
        // shape.
        if (json.is_object()) {
            const auto reminder = json.find("reminder");
            if (reminder != json.end() && reminder->is_object()) {
                const auto label = reminder->find("label");
                if (label != reminder->end() && label->is_string())
                    labels << QString::fromStdString(label->get<std::string>());
            }
        }
    }
    return labels.join(u'\n');
}

// One item's text on its way into the index, already in plain form. The entries and comments come
// from other tables, so indexOne() and indexAll() fill them in after readIndexedItem() has set the
// rest.
struct ItemText {
    QString id;
    bool closed = false;
    QString code;
    QString title;
    QString label;
    QString description;
    QStringList entries;
    QStringList comments;
};

// readIndexedItem() reads these columns by position, so a change of order here needs the same
// change there. There is no WHERE, which lets indexAll() use the text as it is and indexOne()
// append its own condition.
const QString kItemColumns =
    QStringLiteral("SELECT id, code_id, title, description, flagged, details, status FROM space_items");

ItemText readIndexedItem(const sql::Statement& s)
{
    // Status is the last column selected, hence 6. Both "done" and "archived" count as closed,
    // which the ranking sorts behind open items.
    const QString status = s.text(6);
    return ItemText{s.text(0),
                    status == QLatin1String("done") || status == QLatin1String("archived"),
                    codeWord(s.text(1)),
                    s.text(2),
                    labelText(s.optText(4), s.optText(5)),
                    markdownPlainText(s.optText(3).value_or(QString())),
                    {},
                    {}};
}

// Expects that the item has no search_docs row: indexOne() removes the old one first, and
// indexAll() empties the table.
void insertDocument(sql::StatementCache& cache, const ItemText& item)
{
    auto& doc = cache.get(QStringLiteral("INSERT INTO search_docs (item_id) VALUES (?)"));
    doc.bindAll(item.id).run();
    // Has to be read before the next insert on this connection, which would replace it. It is the
    // "doc" number just handed out and ties the index row to the item.
    const std::int64_t rowid = sqlite3_last_insert_rowid(cache.connection().handle());
    auto& row = cache.get(QStringLiteral(
        "INSERT INTO search_index (rowid, code, title, label, description, entry, comment, closed) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    row.bindAll(rowid, item.code, item.title, item.label, item.description, item.entries.join(u'\n'),
                item.comments.join(u'\n'), item.closed ? 1 : 0)
        .run();
}

// The number has to be looked up before either row goes, since search_docs is what leads from an
// item to its index row. An item that was never indexed has no such row, and nothing is done.
void removeDocument(sql::StatementCache& cache, const QString& itemId)
{
    auto& find = cache.get(QStringLiteral("SELECT doc FROM search_docs WHERE item_id = ?"));
    find.bindAll(itemId);
    if (!find.step())
        return;
    const std::int64_t doc = find.int64(0);
    // Ends the read of search_docs before rows are deleted from that same table; the number has
    // been copied out by then.
    find.reset();
    cache.get(QStringLiteral("DELETE FROM search_index WHERE rowid = ?")).bindAll(doc).run();
    cache.get(QStringLiteral("DELETE FROM search_docs WHERE doc = ?")).bindAll(doc).run();
}

// Which of the tables that add text to an item the file has (an old or a newer file may lack one).
struct TextTables {
    bool entries = false;
    bool comments = false;
};

TextTables textTables(sql::Connection& c)
{
    return {searchHasTable(c, QStringLiteral("list_entries")), searchHasTable(c, QStringLiteral("comments"))};
}

// Replaces an item's index row by removing it and inserting it afresh. A deleted item goes the
// same way: its row is removed, the SELECT finds nothing, and the method stops there. An item
// noted under an id that was since changed is handled likewise, as the trigger noted the new id as
// well.
void indexOne(sql::StatementCache& cache, const TextTables& tables, const QString& itemId)
{
    removeDocument(cache, itemId);
    auto& item = cache.get(kItemColumns + QStringLiteral(" WHERE id = ?"));
    item.bindAll(itemId);
    if (!item.step())
        return;
    ItemText text = readIndexedItem(item);
    item.reset();
    if (tables.entries) {
        auto& entries = cache.get(QStringLiteral(
            "SELECT title FROM list_entries WHERE list_item_id = ? ORDER BY sort_order, rowid"));
        entries.bindAll(itemId);
        while (entries.step())
            text.entries << entries.text(0);
    }
    if (tables.comments) {
        auto& comments = cache.get(
            QStringLiteral("SELECT body FROM comments WHERE space_item_id = ? ORDER BY created_at, rowid"));
        comments.bindAll(itemId);
        while (comments.step())
            text.comments << markdownPlainText(comments.text(0));
    }
    insertDocument(cache, text);
}

// Empties both tables and fills them from all items. Entries and comments are read in one pass
// each and grouped by item in memory, which avoids two further queries per item as indexOne()
// makes them. Memory use grows with the text of all entries and comments together.
void indexAll(sql::Connection& c)
{
    sql::StatementCache cache(c);
    const TextTables tables = textTables(c);
    c.exec(QStringLiteral("DELETE FROM search_index; DELETE FROM search_docs"));
    QHash<QString, QStringList> entries;
    if (tables.entries) {
        auto s = c.prepare(QStringLiteral(
            "SELECT list_item_id, title FROM list_entries ORDER BY list_item_id, sort_order, rowid"));
        while (s.step())
            entries[s.text(0)] << s.text(1);
    }
    QHash<QString, QStringList> comments;
    if (tables.comments) {
        auto s = c.prepare(QStringLiteral(
            "SELECT space_item_id, body FROM comments ORDER BY space_item_id, created_at, rowid"));
        while (s.step())
            comments[s.text(0)] << markdownPlainText(s.text(1));
    }
    auto items = c.prepare(kItemColumns);
    while (items.step()) {
        ItemText text = readIndexedItem(items);
        // An item without entries or comments is not in the hash, and value() then gives an empty
        // list.
        text.entries = entries.value(text.id);
        text.comments = comments.value(text.id);
        insertDocument(cache, text);
    }
}

// For a row that matched: the lowest column in which any query phrase has an instance.
void searchField(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* context, int,
                 sqlite3_value**)
{
    // An instance is one place where a phrase of the query occurs in the row. With instances in
    // description (3) and title (1) the result is 1, so the order of the columns in the index
    // decides which field a hit is shown for.
    int count = 0;
    if (const int rc = api->xInstCount(fts, &count); rc != SQLITE_OK) {
        sqlite3_result_error_code(context, rc);
        return;
    }
    int best = INT_MAX;
    for (int i = 0; i < count; ++i) {
        int phrase = 0;
        int column = 0;
        int offset = 0;
        if (api->xInst(fts, i, &phrase, &column, &offset) == SQLITE_OK && column < best)
            best = column;
    }
    // INT_MAX still standing means that no instance was found; -1 reports that, and rankAndMark()
    // clamps it to 0.
    sqlite3_result_int(context, best == INT_MAX ? -1 : best);
}

} // namespace

QString codeWord(const QString& codeId)
{
    // "{space code}-{number}", the number padded with zeros: the zeros are left out, so "home 12",
    // "HOME-12" and "HOME-012" all find HOME-012.
    const qsizetype dash = codeId.lastIndexOf(u'-');
    // The last dash divides the code, so a space code may hold dashes itself: "MY-HOME-007" gives
    // "MYHOME" and 7, hence "myhome7".
    QString word;
    for (const QChar ch : dash < 0 ? codeId : codeId.left(dash))
        if (ch.isLetterOrNumber())
            word += ch;
    if (dash < 0)
        return word.toLower();
    // A tail that is no number is kept as written: "A-1b" becomes "a1b".
    bool isNumber = false;
    const qlonglong number = codeId.mid(dash + 1).toLongLong(&isNumber);
    return (word + (isNumber ? QString::number(number) : codeId.mid(dash + 1))).toLower();
}

// SQLite keeps such functions per connection, so each connection that runs the ranking needs this
// call. Throws DataError when FTS5 or its function interface is not there.
void registerFunctions(sql::Connection& c)
{
    // The API pointer comes back through a pointer binding, which the RAII layer does not offer.
    fts5_api* api = nullptr;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(c.handle(), "SELECT fts5(?1)", -1, &raw, nullptr) == SQLITE_OK) {
        // FTS5 writes the address of its API into the bound pointer when the statement is stepped.
        // The type name has to be exactly this one, or the pointer is not accepted and api stays
        // null.
        sqlite3_bind_pointer(raw, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(raw);
    }
    sqlite3_finalize(raw);
    // Reached after the statement is finalized, so throwing leaks nothing. Without FTS5 the
    // prepare fails and api is still null.
    if (!api || api->iVersion < 2)
        throw DataError(QStringLiteral("This SQLite has no full-text search (FTS5)"));
    if (api->xCreateFunction(api, "search_field", nullptr, &searchField, nullptr) != SQLITE_OK)
        throw DataError(QStringLiteral("Could not register the search functions"));
}

// Errors end here as warnings and do not reach the caller, so a return does not prove that the
// index is usable.
void ensure(sql::Connection& c)
{
    try {
        registerFunctions(c);
    } catch (const DataError& e) {
        qCWarning(lcData).noquote() << "Quick find is unavailable:" << e.message();
        return;
    }
    try {
        sql::Transaction transaction(c);
        // Dropping an outdated layout comes before the check below, so that the index then counts
        // as missing and a rebuild is asked for.
        if (searchHasTable(c, QStringLiteral("search_index")) && !searchIndexHasColumn(c, kLayoutColumn))
            c.exec(QStringLiteral("DROP TABLE search_index"));
        // Taken before the CREATE statements, after which all three tables would be found.
        bool complete = searchHasTable(c, QStringLiteral("search_index")) &&
                        searchHasTable(c, QStringLiteral("search_docs")) &&
                        searchHasTable(c, QStringLiteral("search_dirty"));
        c.exec(kIndexTable);
        c.exec(kDocsTable);
        c.exec(kDirtyTable);
        for (const TriggerSpec& trigger : searchTriggers()) {
            // A file may lack a table that no upgrade step creates; its triggers wait for it.
            if (!searchHasTable(c, trigger.table))
                continue;
            // Asked before the statement runs, for the same reason: a trigger that was absent may
            // have let changes pass without a note.
            if (!searchSchemaHas(c, QStringLiteral("trigger"), trigger.name))
                complete = false;
            c.exec(trigger.statement);
        }
        // Only leaves the mark; the costly rebuild waits for the next refresh(), that is, for the
        // first search.
        if (!complete)
            c.prepare(QStringLiteral("INSERT OR IGNORE INTO search_dirty (item_id) VALUES (?)"))
                .bindAll(kRebuildMark)
                .run();
        transaction.commit();
    } catch (const sql::SqliteError& e) {
        // A read-only file or a full disk: the file still opens; searches read what is there.
        qCWarning(lcData).noquote() << "Could not prepare the search index:" << e.message();
    }
}

void refresh(sql::Connection& c)
{
    // The ids are collected first and the statement is closed at the end of the block, so no read
    // of search_dirty is open when it is emptied below.
    QStringList noted;
    {
        auto s = c.prepare(QStringLiteral("SELECT item_id FROM search_dirty"));
        while (s.step())
            noted << s.text(0);
    }
    // With nothing noted the method writes nothing and opens no transaction, which keeps the
    // common search cheap.
    if (noted.isEmpty())
        return;
    // SQLite does not nest transactions. If the caller has one open, the work joins it and the
    // caller decides on the commit.
    std::optional<sql::Transaction> transaction;
    if (!c.inTransaction())
        transaction.emplace(c);
    // The mark outweighs single ids, as indexAll() covers those items too.
    if (noted.contains(kRebuildMark)) {
        indexAll(c);
    } else {
        sql::StatementCache cache(c);
        const TextTables tables = textTables(c);
        for (const QString& id : noted)
            indexOne(cache, tables, id);
    }
    // Comes after the indexing: if that throws, the notes are still there and the next refresh()
    // tries again.
    c.exec(QStringLiteral("DELETE FROM search_dirty"));
    if (transaction)
        transaction->commit();
}

// Drops the index table instead of emptying it, so a damaged one is not written to row by row.
// search_docs and search_dirty are used as they are and have to exist.
void rebuild(sql::Connection& c)
{
    std::optional<sql::Transaction> transaction;
    if (!c.inTransaction())
        transaction.emplace(c);
    c.exec(QStringLiteral("DROP TABLE IF EXISTS search_index"));
    c.exec(kIndexTable);
    indexAll(c);
    // The index was just built from all items, so earlier notes and the rebuild mark have nothing
    // left to ask for.
    c.exec(QStringLiteral("DELETE FROM search_dirty"));
    if (transaction)
        transaction->commit();
}

} // namespace search_index
