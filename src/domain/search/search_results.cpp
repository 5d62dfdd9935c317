/*
 * Arranges ranked search hits for display and turns a hit's column into text. Grouping keeps the
 * incoming ranking, and the two switch functions differ in that the names are fixed while the
 * captions go through translation.
 */
#include "domain/search/search_results.h"

#include "foundation/translated_texts.h"

#include <QHash>

QList<SearchHit> groupedBySpace(const QList<SearchHit>& ranked)
{
    // QHash keeps no order, so the spaces are listed here as they first appear: hits from spaces
    // A, B, A come out as A, A, B.
    QList<QString> order;
    QHash<QString, QList<SearchHit>> bySpace;
    for (const SearchHit& hit : ranked) {
        if (!bySpace.contains(hit.spaceId))
            order << hit.spaceId;
        bySpace[hit.spaceId] << hit;
    }
    QList<SearchHit> grouped;
    grouped.reserve(ranked.size());
    for (const QString& space : order)
        grouped << bySpace.value(space);
    return grouped;
}

QString searchFieldName(search_index::Column field)
{
    // There is no default case, so a compiler can warn when a new column is not handled. A value
    // outside the enum is undefined behaviour at Q_UNREACHABLE.
    switch (field) {
    case search_index::Column::code:
        return QStringLiteral("code");
    case search_index::Column::title:
        return QStringLiteral("title");
    case search_index::Column::label:
        return QStringLiteral("label");
    case search_index::Column::description:
        return QStringLiteral("description");
    case search_index::Column::entry:
        return QStringLiteral("entry");
    case search_index::Column::comment:
        return QStringLiteral("comment");
    }
    Q_UNREACHABLE();
}

QString searchFieldCaption(search_index::Column field)
{
    switch (field) {
    case search_index::Column::code:
        return SearchTexts::tr("Code");
    case search_index::Column::title:
        return SearchTexts::tr("Title");
    case search_index::Column::label:
        return SearchTexts::tr("Label");
    case search_index::Column::description:
        return SearchTexts::tr("Description");
    case search_index::Column::entry:
        return SearchTexts::tr("List entry");
    case search_index::Column::comment:
        return SearchTexts::tr("Comment");
    }
    Q_UNREACHABLE();
}

QString unmarked(const QString& marked)
{
    QString plain = marked;
    plain.remove(SearchHit::kMarkOpen);
    plain.remove(SearchHit::kMarkClose);
    return plain;
}
