#include "text_audit.h"

#include "foundation/text_locale.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sqlite3.h>

namespace text_audit {

namespace {

void addText(QStringList& texts, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !texts.contains(trimmed))
        texts << trimmed;
}

bool isEditableField(const QQuickItem* item)
{
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
           !item->property("readOnly").toBool();
}

void walkItems(QQuickItem* item, QStringList& texts, bool withFieldContents)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const bool skipText = !withFieldContents && isEditableField(item);
    for (const char* property : {"text", "placeholderText", "title"}) {
        if (skipText && std::strcmp(property, "text") == 0)
            continue;
        const QVariant value = item->property(property);
        if (value.metaType().id() == QMetaType::QString)
            addText(texts, value.toString());
    }
    for (QQuickItem* child : item->childItems())
        walkItems(child, texts, withFieldContents);
}

void walkAccessible(QAccessibleInterface* iface, QStringList& texts, int depth = 0)
{
    if (!iface || depth > 200 || iface->state().invisible)
        return;
    addText(texts, iface->text(QAccessible::Name));
    addText(texts, iface->text(QAccessible::Description));
    for (int i = 0; i < iface->childCount(); ++i)
        walkAccessible(iface->child(i), texts, depth + 1);
}

// Removes every outermost "⟦…⟧" (marks nest when a translated text holds another one).
QString withoutMarkedParts(const QString& text)
{
    QString out;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose && depth > 0)
            --depth;
        else if (depth == 0)
            out += c;
    }
    return out;
}

QString plainText(QString text)
{
    // Rich text (a search result's marked words, a rendered description): its head, tags and entities
    // are not words; nor are a file's path and a web address.
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|&[a-z]+;"));
    static const QRegularExpression addresses(QStringLiteral("[a-z]+://\\S+|(?:/[^\\s/]+)+/?"));
    return text.replace(head, QStringLiteral(" "))
        .replace(tags, QStringLiteral(" "))
        .replace(addresses, QStringLiteral(" "));
}

// Blanks out each place where `piece` stands on its own: not inside a longer word (a short stored
// value such as "um" would otherwise split "plumber" into words no data holds).
void removePiece(QString& text, const QString& piece)
{
    const auto letterAt = [&](qsizetype i) { return i >= 0 && i < text.size() && text.at(i).isLetter(); };
    for (qsizetype at = text.indexOf(piece); at >= 0; at = text.indexOf(piece, at + 1)) {
        const bool joinedBefore = piece.front().isLetter() && letterAt(at - 1);
        const bool joinedAfter = piece.back().isLetter() && letterAt(at + piece.size());
        if (!joinedBefore && !joinedAfter)
            text.replace(at, piece.size(), QStringLiteral(" "));
    }
}

// The string values of a JSON text, also of JSON kept inside one of its strings (an item's reminder).
void addJsonStrings(const QString& text, QStringList& texts, int depth = 0)
{
    if (depth > 4 || !(text.startsWith(QLatin1Char('{')) || text.startsWith(QLatin1Char('['))))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    std::function<void(const QJsonValue&)> walk = [&](const QJsonValue& value) {
        if (value.isString()) {
            texts << value.toString();
            addJsonStrings(value.toString(), texts, depth + 1);
        } else if (value.isArray()) {
            for (const QJsonValue& element : value.toArray())
                walk(element);
        } else if (value.isObject()) {
            for (const QJsonValue& member : value.toObject())
                walk(member);
        }
    };
    walk(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
}

} // namespace

QStringList shownTexts(QQuickWindow& window, bool withFieldContents)
{
    QStringList texts;
    walkItems(window.contentItem(), texts, withFieldContents);
    walkAccessible(QAccessible::queryAccessibleInterface(&window), texts);
    // The window's title is the product's name, which no language translates.
    texts.removeAll(window.title());
    return texts;
}

QStringList unmarkedTexts(const QStringList& texts, const QStringList& data, const QStringList& wholeData)
{
    QStringList pieces = data + wholeData;
    std::sort(pieces.begin(), pieces.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // A screen may show a piece of the data cut short or rendered (a description's first lines), so a
    // word that the data holds counts as data too.
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QSet<QString> dataWords;
    for (const QString& piece : data) {
        for (auto it = word.globalMatch(piece); it.hasNext();)
            dataWords.insert(it.next().captured().toLower());
    }
    QStringList unmarked;
    for (const QString& text : texts) {
        QString rest = plainText(withoutMarkedParts(text));
        for (const QString& piece : std::as_const(pieces)) {
            if (!piece.trimmed().isEmpty())
                removePiece(rest, piece);
        }
        for (auto it = word.globalMatch(rest); it.hasNext();) {
            const QString found = it.next().captured();
            // A single letter is an initial or a weekday's first letter, not a text.
            if (found.size() > 1 && !dataWords.contains(found.toLower())) {
                unmarked << text;
                break;
            }
        }
    }
    return unmarked;
}

QStringList localeNames()
{
    QStringList names;
    const QLocale locale = textLocale();
    for (int day = 1; day <= 7; ++day)
        names << locale.dayName(day, QLocale::LongFormat) << locale.dayName(day, QLocale::ShortFormat);
    for (int month = 1; month <= 12; ++month)
        names << locale.monthName(month, QLocale::LongFormat)
              << locale.monthName(month, QLocale::ShortFormat);
    return names;
}

QStringList storedTexts(const QString& databaseFile)
{
    QStringList texts;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databaseFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return texts;
    }
    QStringList tables;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    for (const QString& table : std::as_const(tables)) {
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\"";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                if (sqlite3_column_type(statement, column) != SQLITE_TEXT)
                    continue;
                const QString value =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
                texts << value;
                addJsonStrings(value, texts);
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    texts.removeDuplicates();
    // Short stored values (ids, a unit such as "h") would hide words of the screens' own texts.
    texts.removeIf([](const QString& text) { return text.trimmed().size() < 2; });
    return texts;
}

} // namespace text_audit

namespace text_audit {

int auditWhenAsked(QQuickWindow& window, const QString& databaseFile, const QStringList& typed)
{
    if (!qEnvironmentVariableIsSet("ORVANTI_TEXT_AUDIT"))
        return 0;
    const QStringList texts = shownTexts(window);
    const QStringList unmarked = unmarkedTexts(texts, storedTexts(databaseFile) + typed + localeNames());
    for (const QString& text : unmarked)
        std::fprintf(stderr, "not translated: \"%s\"\n", qPrintable(text));
    std::printf("checked %lld texts, %lld not translated\n", static_cast<long long>(texts.size()),
                static_cast<long long>(unmarked.size()));
    return unmarked.isEmpty() ? 0 : 3;
}

} // namespace text_audit
