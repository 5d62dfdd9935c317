#pragma once

#include "data/search/search_index.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

class AppDatabase;
namespace sql {
class Connection;
}

// One item that a search found, with its space. The marked texts hold the matched words between
// kMarkOpen and kMarkClose.
struct SearchHit {
    static constexpr QChar kMarkOpen{0x02};
    static constexpr QChar kMarkClose{0x03};

    QString itemId;
    QString itemType;
    QString codeId;
    QString title;
    QString status;
    // Done or archived.
    bool closed = false;
    QString spaceId;
    QString spaceName;
    QString spaceCode;
    std::optional<QString> spaceIcon;
    std::optional<std::int64_t> spaceColor;
    // Where it matched: the first column, in index order, that holds a query word.
    search_index::Column field = search_index::Column::title;
    // The title with its matched words marked.
    QString markedTitle;
    // A few words around the match in `field`, marked; empty when the field is the code or the title.
    QString markedSnippet;

    bool operator==(const SearchHit&) const = default;
};

// What to ask the index: an FTS5 expression (built from the person's text by the query parser, never
// the text itself), the words it looks for (marked in the shown texts where a word starts with one of
// them, case and accents ignored) and how many hits to return at most.
struct SearchRequest {
    QString match;
    QStringList words;
    int limit = 50;
};

// Which search is the newest: a search started with an older number than `latest` holds when the
// worker reaches it is dropped without running.
struct SearchTicket {
    std::shared_ptr<const std::atomic<std::uint64_t>> latest;
    std::uint64_t number = 0;

    [[nodiscard]] bool superseded() const { return latest && latest->load() != number; }
};

// Quick find over the full-text index. Each search first brings the index up to date with the
// items written since the last one (see search_index.h), then ranks: an item whose code was typed
// first, then open items before done and archived ones, then by where the words matched (title,
// label, description, list entry, comment), then by relevance, then by title.
class SearchRepository {
public:
    explicit SearchRepository(AppDatabase& database) : m_database(database) {}

    // None when a newer search superseded this one before it ran.
    [[nodiscard]] QFuture<std::optional<QList<SearchHit>>> find(SearchRequest request,
                                                                SearchTicket ticket = {});
    // Builds the index again from every item.
    [[nodiscard]] QFuture<void> rebuild();

    // The search itself, on an open connection (the worker's, or a plain one in the benchmark): the
    // index is refreshed first; a damaged or missing index is rebuilt once and the search run again.
    [[nodiscard]] static QList<SearchHit> findOn(sql::Connection& connection, const SearchRequest& request);
    // The ranking statement alone, as findOn runs it first (on the index alone): parameters are the match
    // expression and the limit; it gives row id, field and closed state.
    [[nodiscard]] static QString rankingStatement();
    // `text` with every word that starts with one of `words` marked (kMarkOpen … kMarkClose); with
    // `aroundFirst`, only about a dozen words around the first marked one, "…" where it was cut.
    [[nodiscard]] static QString marked(const QString& text, const QStringList& words, bool aroundFirst);

private:
    AppDatabase& m_database;
};
