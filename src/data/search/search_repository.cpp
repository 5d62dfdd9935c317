#include "data/search/search_repository.h"

#include "data/database/app_database.h"
#include "foundation/log_categories.h"
#include "foundation/sqlite.h"

#include <algorithm>

namespace {

const QString kRanking = QStringLiteral(
    "SELECT search_index.rowid, d.item_id, i.item_type, i.code_id, i.title, i.status, "
    "s.id, s.name, s.code, s.icon, s.color, search_field(search_index) AS field, "
    "i.status IN ('done', 'archived') AS closed "
    "FROM search_index "
    "JOIN search_docs d ON d.doc = search_index.rowid "
    "JOIN space_items i ON i.id = d.item_id "
    "JOIN sources src ON src.id = i.source_id "
    "JOIN spaces s ON s.id = src.space_id "
    "WHERE search_index MATCH ?1 "
    "ORDER BY field = 0 DESC, closed, field, bm25(search_index, 0.0, 10.0, 5.0, 3.0, 2.0, 1.0), "
    "i.title COLLATE NOCASE, i.code_id "
    "LIMIT ?2");

// The title in full and, for a match outside code and title, about a dozen words around it.
const QString kMarks = QStringLiteral("SELECT highlight(search_index, 1, ?3, ?4), "
                                      "snippet(search_index, ?5, ?3, ?4, '\u2026', 12) "
                                      "FROM search_index WHERE search_index MATCH ?1 AND rowid = ?2");

QList<SearchHit> rankAndMark(sql::Connection& c, const SearchRequest& request)
{
    QList<SearchHit> hits;
    QList<std::int64_t> rows;
    {
        auto s = c.prepare(kRanking);
        s.bindAll(request.match, request.limit);
        while (s.step()) {
            SearchHit hit;
            rows << s.int64(0);
            hit.itemId = s.text(1);
            hit.itemType = s.text(2);
            hit.codeId = s.text(3);
            hit.title = s.text(4);
            hit.status = s.text(5);
            hit.spaceId = s.text(6);
            hit.spaceName = s.text(7);
            hit.spaceCode = s.text(8);
            hit.spaceIcon = s.optText(9);
            hit.spaceColor = s.optInt64(10);
            hit.field = static_cast<search_index::Column>(std::clamp<std::int64_t>(
                s.int64(11), 0, static_cast<std::int64_t>(search_index::Column::comment)));
            hit.closed = s.int64(12) != 0;
            hits << hit;
        }
    }
    auto marks = c.prepare(kMarks);
    for (qsizetype i = 0; i < hits.size(); ++i) {
        SearchHit& hit = hits[i];
        marks.reset();
        marks.bindAll(request.match, rows[i], QString(SearchHit::kMarkOpen), QString(SearchHit::kMarkClose),
                      static_cast<int>(hit.field));
        if (!marks.step())
            continue;
        hit.markedTitle = marks.text(0);
        if (hit.field != search_index::Column::code && hit.field != search_index::Column::title)
            hit.markedSnippet = marks.text(1);
    }
    return hits;
}

} // namespace

QString SearchRepository::rankingStatement()
{
    return kRanking;
}

QList<SearchHit> SearchRepository::findOn(sql::Connection& c, const SearchRequest& request)
{
    if (request.match.isEmpty())
        return {};
    try {
        search_index::refresh(c);
    } catch (const sql::SqliteError& e) {
        // A read-only file: the search reads the index as it is.
        qCWarning(lcData).noquote() << "Could not bring the search index up to date:" << e.message();
    }
    try {
        return rankAndMark(c, request);
    } catch (const sql::SqliteError& e) {
        qCWarning(lcData).noquote() << "The search index is damaged or missing; building it again:"
                                    << e.message();
    }
    search_index::ensure(c);
    search_index::rebuild(c);
    return rankAndMark(c, request);
}

QFuture<std::optional<QList<SearchHit>>> SearchRepository::find(SearchRequest request, SearchTicket ticket)
{
    return m_database.run([request = std::move(request), ticket = std::move(ticket)](
                              sql::Connection& c) -> std::optional<QList<SearchHit>> {
        if (ticket.superseded())
            return std::nullopt;
        return findOn(c, request);
    });
}

QFuture<void> SearchRepository::rebuild()
{
    return m_database.run([](sql::Connection& c) { search_index::rebuild(c); });
}
