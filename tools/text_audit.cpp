#include "text_audit.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace text_audit {

namespace {

void addText(QStringList& texts, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty() && !texts.contains(trimmed))
        texts << trimmed;
}

void walkItems(QQuickItem* item, QStringList& texts)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    for (const char* property : {"text", "placeholderText", "title"}) {
        const QVariant value = item->property(property);
        if (value.metaType().id() == QMetaType::QString)
            addText(texts, value.toString());
    }
    for (QQuickItem* child : item->childItems())
        walkItems(child, texts);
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
    // Rich text (a search result's marked words): its tags and entities are not words.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|&[a-z]+;"));
    return text.replace(tags, QStringLiteral(" "));
}

} // namespace

QStringList shownTexts(QQuickWindow& window)
{
    QStringList texts;
    walkItems(window.contentItem(), texts);
    walkAccessible(QAccessible::queryAccessibleInterface(&window), texts);
    // The window's title is the product's name, which no language translates.
    texts.removeAll(window.title());
    return texts;
}

QStringList unmarkedTexts(const QStringList& texts, const QStringList& data)
{
    QStringList pieces = data;
    std::sort(pieces.begin(), pieces.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList unmarked;
    for (const QString& text : texts) {
        QString rest = plainText(withoutMarkedParts(text));
        for (const QString& piece : std::as_const(pieces)) {
            if (!piece.trimmed().isEmpty())
                rest.replace(piece, QStringLiteral(" "));
        }
        if (std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); }))
            unmarked << text;
    }
    return unmarked;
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
    // JSON values, not keys.
    static const QRegularExpression jsonString(QStringLiteral(R"re("((?:[^"\\]|\\.)*)"(?!\s*:))re"));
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
                if (value.startsWith(QLatin1Char('{')) || value.startsWith(QLatin1Char('['))) {
                    for (auto it = jsonString.globalMatch(value); it.hasNext();)
                        texts << it.next().captured(1);
                }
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
    const QStringList unmarked = unmarkedTexts(texts, storedTexts(databaseFile) + typed);
    for (const QString& text : unmarked)
        std::fprintf(stderr, "not translated: \"%s\"\n", qPrintable(text));
    std::printf("checked %lld texts, %lld not translated\n", static_cast<long long>(texts.size()),
                static_cast<long long>(unmarked.size()));
    return unmarked.isEmpty() ? 0 : 3;
}

} // namespace text_audit
