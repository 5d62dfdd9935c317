#pragma once

#include "data/search/search_repository.h"

#include <QList>
#include <QString>

// The hits grouped by space, the spaces in the order of their best hit and each space's hits in rank
// order: what quick find shows and what `orvanti search` prints.
[[nodiscard]] QList<SearchHit> groupedBySpace(const QList<SearchHit>& ranked);

// Where a hit matched, as a word for scripts: "code", "title", "label", "description", "entry", "comment".
[[nodiscard]] QString searchFieldName(search_index::Column field);
// The same as a caption for people: "Code", "Title", "Label", "Description", "List entry", "Comment".
[[nodiscard]] QString searchFieldCaption(search_index::Column field);

// A marked text (SearchHit::kMarkOpen / kMarkClose) without its marks.
[[nodiscard]] QString unmarked(const QString& marked);
