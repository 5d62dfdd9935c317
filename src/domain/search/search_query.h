#pragma once

#include "data/search/search_repository.h"

#include <QString>
#include <QStringList>

// What a person typed into quick find, turned into a full-text query. The text is only ever split into
// words and each word quoted, so quotes, `*`, `-`, `NEAR`, `AND`, parentheses and the like are looked
// for as words (or, being no word characters, dropped), never read as query syntax.
struct SearchQueryText {
    // The words, in the order typed; each is matched as a prefix, all must match, in any order and in
    // any of the item's texts.
    QStringList words;
    // Set when the text reads as an item code ("HOME-012", "HOME-12", "home 12", "home12"): the space
    // code and the number without leading zeros run together, as the index holds codes.
    QString codeWord;
    // The FTS5 expression; empty when the text holds no word to look for.
    QString match;
};

// The most words a search looks for; more are ignored, as are the characters of a word past 64.
inline constexpr int kMaxSearchWords = 12;
inline constexpr int kMaxSearchWordLength = 64;

[[nodiscard]] SearchQueryText parseSearchText(const QString& text);

// The repository's request for the text: its match expression and its words.
[[nodiscard]] SearchRequest searchRequestFor(const QString& text);
