/*
 * Runs a search against the full-text index and turns the matching rows into hits with the found
 * words marked. findOn() first brings the index up to date, then rankAndMark() ranks on the index
 * alone and looks up item and space for the rows within the limit. If that fails in SQLite, the
 * index is rebuilt and the search tried once more. Marking is done here on the original text, with
 * words split and folded in the manner of the index's tokenizer, so the two need to stay in step.
 */
#include "data/search/search_repository.h"

#include "data/database/app_database.h"
#include "foundation/log_categories.h"
#include "foundation/sqlite.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {

// Ranked on the index alone (the closed state is one of its columns), so the thousands of rows a short
// prefix matches cost no lookups in other tables; ties go by title.
const QString kRanking = QStringLiteral(
    "SELECT rowid, search_field(search_index) AS field, closed "
    "FROM search_index WHERE search_index MATCH ?1 "
    "ORDER BY field = 0 DESC, closed, field, bm25(search_index, 0.0, 10.0, 5.0, 3.0, 2.0, 1.0, 0.0), "
    "title COLLATE NOCASE, rowid "
    "LIMIT ?2");

// The item and its space, and the text of the column the match came from, for a row that is shown.
const QString kShown = QStringLiteral(
    "SELECT d.item_id, i.item_type, i.code_id, i.title, i.status, s.id, s.name, s.code, s.icon, s.color, "
    "CASE ?2 WHEN 2 THEN f.label WHEN 3 THEN f.description WHEN 4 THEN f.entry WHEN 5 THEN f.comment END "
    "FROM search_docs d "
    "JOIN search_index f ON f.rowid = d.doc "
    "JOIN space_items i ON i.id = d.item_id "
    "JOIN sources src ON src.id = i.source_id "
    "JOIN spaces s ON s.id = src.space_id "
    "WHERE d.doc = ?1");

// Letters, digits and combining marks make words, as for the index's tokenizer.
bool isIndexWordCharacter(QChar ch)
{
    // A character beyond the 16-bit range takes two QChars. Counting both halves as word
    // characters keeps the pair from being cut apart.
    return ch.isLetterOrNumber() || ch.isMark() || ch.category() == QChar::Other_PrivateUse ||
           ch.isSurrogate();
}

// A word as the index compares it: lower case, accents removed.
QString folded(const QString& word)
{
    // Decomposing splits an accented letter into the letter and its mark, and the loop drops the
    // mark: "Éclair" becomes "eclair". The result can differ in length from the word, so positions
    // in it do not apply to the original text.
    const QString decomposed = word.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed)
        if (!ch.isMark())
            out += ch;
    return out.toCaseFolded();
}

// Works in two steps: the ranked rows are read into a list, then each is looked up with one reused
// statement. The hits keep the order of the ranking.
QList<SearchHit> rankAndMark(sql::Connection& c, const SearchRequest& request)
{
    struct Ranked {
        std::int64_t row;
        search_index::Column field;
        bool closed;
    };
    QList<Ranked> ranked;
    {
        auto s = c.prepare(kRanking);
        s.bindAll(request.match, request.limit);
        // search_field gives -1 when it finds no phrase instance. The clamp makes that 0, the code
        // column, and keeps the cast within the enum.
        while (s.step())
            ranked << Ranked{s.int64(0),
                             static_cast<search_index::Column>(std::clamp<std::int64_t>(
                                 s.int64(1), 0, static_cast<std::int64_t>(search_index::Column::comment))),
                             s.int64(2) != 0};
    }
    QList<SearchHit> hits;
    auto s = c.prepare(kShown);
    for (const Ranked& r : ranked) {
        s.reset();
        // The field picks the text column in the CASE of kShown, whose numbers follow the order of
        // search_index::Column. For code and title the CASE gives null.
        s.bindAll(r.row, static_cast<int>(r.field));
        // The joins also drop an item whose source or space is missing, so there can be fewer hits
        // than the limit.
        if (!s.step())
            continue; // Indexed, but gone from the item tables: not shown.
        SearchHit hit;
        hit.itemId = s.text(0);
        hit.itemType = s.text(1);
        hit.codeId = s.text(2);
        hit.title = s.text(3);
        hit.status = s.text(4);
        hit.spaceId = s.text(5);
        hit.spaceName = s.text(6);
        hit.spaceCode = s.text(7);
        hit.spaceIcon = s.optText(8);
        hit.spaceColor = s.optInt64(9);
        hit.field = r.field;
        hit.closed = r.closed;
        hit.markedTitle = SearchRepository::marked(hit.title, request.words, false);
        if (r.field != search_index::Column::code && r.field != search_index::Column::title)
            hit.markedSnippet = SearchRepository::marked(s.text(10), request.words, true);
        hits << hit;
    }
    return hits;
}

} // namespace

// Marks the words of the text that begin with one of the given words; "boil" marks the whole of
// "boiler". With aroundFirst the result is a cut-out around the first match, otherwise the full
// text.
QString SearchRepository::marked(const QString& text, const QStringList& words, bool aroundFirst)
{
    struct Word {
        qsizetype start;
        qsizetype end;
        bool matched;
    };
    QStringList foldedWords;
    for (const QString& word : words)
        foldedWords << folded(word);
    QList<Word> found;
    for (qsizetype i = 0; i < text.size();) {
        if (!isIndexWordCharacter(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isIndexWordCharacter(text[end]))
            ++end;
        const QString word = folded(text.mid(i, end - i));
        const bool matched = std::any_of(foldedWords.cbegin(), foldedWords.cend(), [&](const QString& w) {
            return !w.isEmpty() && word.startsWith(w);
        });
        // Positions refer to the original text, so the output keeps its case and accents although
        // the comparison was made on folded words.
        found << Word{i, end, matched};
        i = end;
    }
    qsizetype first = 0;
    qsizetype last = found.size();
    if (aroundFirst) {
        // About a dozen words from a few before the first match, as a snippet shows them.
        constexpr qsizetype kWords = 12;
        constexpr qsizetype kBefore = 3;
        const auto hit = std::find_if(found.cbegin(), found.cend(), [](const Word& w) { return w.matched; });
        const qsizetype at = hit == found.cend() ? 0 : hit - found.cbegin();
        // Of 20 words with the first match at index 10, min(7, 8) gives words 7 to 18. With the
        // match at 18, min(15, 8) gives 8, so the window still holds 12 words. For fewer than 12
        // words the difference is negative, and max() makes it 0.
        first = std::max<qsizetype>(0, std::min(at - kBefore, found.size() - kWords));
        last = std::min(found.size(), first + kWords);
    }
    if (found.isEmpty())
        return aroundFirst ? text.left(80) : text;
    // A window that reaches the first or last word takes in the punctuation outside it too; an
    // ellipsis is added at an end where text was left out.
    const qsizetype from = first == 0 ? 0 : found[first].start;
    const qsizetype to = last == found.size() ? text.size() : found[last - 1].end;
    QString out;
    if (from > 0)
        out += u'\u2026';
    // Marks how far the text has been copied. Each round adds the gap before a word, then the
    // word, so blanks and punctuation come through unchanged.
    qsizetype at = from;
    for (qsizetype i = first; i < last; ++i) {
        const Word& w = found[i];
        out += QStringView(text).mid(at, w.start - at);
        if (w.matched)
            out += SearchHit::kMarkOpen + text.mid(w.start, w.end - w.start) + SearchHit::kMarkClose;
        else
            out += QStringView(text).mid(w.start, w.end - w.start);
        at = w.end;
    }
    out += QStringView(text).mid(at, to - at);
    if (to < text.size())
        out += u'\u2026';
    return out;
}

QString SearchRepository::rankingStatement()
{
    return kRanking;
}

QList<SearchHit> SearchRepository::findOn(sql::Connection& c, const SearchRequest& request)
{
    if (request.match.isEmpty())
        return {};
    // A failed refresh does not end the search: the notes stay, and the results may lack the
    // latest changes.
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
    // ensure() comes first because rebuild() uses tables it creates and the ranking needs the
    // function it registers. Nothing is caught from here on, so a second failure reaches the
    // caller.
    search_index::ensure(c);
    search_index::rebuild(c);
    return rankAndMark(c, request);
}

// Request and ticket are moved into the task, so it does not depend on the caller's variables when
// it runs.
QFuture<std::optional<QList<SearchHit>>> SearchRepository::find(SearchRequest request, SearchTicket ticket)
{
    return m_database.run([request = std::move(request), ticket = std::move(ticket)](
                              sql::Connection& c) -> std::optional<QList<SearchHit>> {
        // Asked once, before any work: a search already under way is not broken off. No value
        // means the search was skipped, while an empty list means it found nothing.
        if (ticket.superseded())
            return std::nullopt;
        return findOn(c, request);
    });
}

QFuture<void> SearchRepository::rebuild()
{
    return m_database.run([](sql::Connection& c) { search_index::rebuild(c); });
}
