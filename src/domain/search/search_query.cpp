#include "domain/search/search_query.h"

#include <QRegularExpression>

namespace {

// Letters, digits and combining marks make words, as for the index's tokenizer; everything else
// (blanks, punctuation, symbols, emoji) separates them.
bool isWordCharacter(char32_t ch)
{
    switch (QChar::category(ch)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_PrivateUse:
        return true;
    default:
        return false;
    }
}

QStringList splitWords(const QString& text)
{
    QStringList words;
    QString current;
    qsizetype currentLength = 0;
    const auto flush = [&] {
        if (!current.isEmpty() && words.size() < kMaxSearchWords)
            words << current;
        current.clear();
        currentLength = 0;
    };
    for (const char32_t ch : text.toUcs4()) {
        if (!isWordCharacter(ch)) {
            flush();
            continue;
        }
        if (currentLength++ < kMaxSearchWordLength)
            current += QString::fromUcs4(&ch, 1);
    }
    flush();
    return words;
}

// A word as an FTS5 string: inside double quotes nothing is syntax; a quote would be doubled.
QString ftsString(const QString& word)
{
    QString inner = word;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

} // namespace

SearchQueryText parseSearchText(const QString& text)
{
    SearchQueryText query;
    query.words = splitWords(text);

    // A space code (three to five characters, starting with a letter) and an item number.
    // The number's leading zeros are left out, as in the index.
    static const QRegularExpression code(
        QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9]{2,4}?)\\s*[-\\s]?\\s*([0-9]{1,9})\\s*$"));
    if (const QRegularExpressionMatch m = code.match(text); m.hasMatch())
        query.codeWord = (m.captured(1) + QString::number(m.captured(2).toLongLong())).toLower();

    QStringList parts;
    for (const QString& word : query.words)
        parts << ftsString(word) + u'*';
    QString match;
    if (!parts.isEmpty())
        match = QStringLiteral("{title label description entry comment} : (%1)").arg(parts.join(u' '));
    if (!query.codeWord.isEmpty())
        match = QStringLiteral("({code} : %1) OR (%2)").arg(ftsString(query.codeWord), match);
    query.match = match;
    return query;
}

SearchRequest searchRequestFor(const QString& text)
{
    SearchQueryText query = parseSearchText(text);
    return SearchRequest{std::move(query.match), std::move(query.words)};
}
