/*
 * Parses Markdown with md4c and writes it back as a few lines of plain text. The parser's
 * callbacks build a tree of blocks and text runs, which is needed because lists and quotes nest
 * while the callbacks arrive as a flat sequence. Each top-level block is then turned into lines
 * according to its type, with nested content flattened by recursive helpers. At the end the lines
 * of all blocks are joined with blank lines between them and cut to the limit.
 */
#include "ui/controls/markdown_preview.h"

#include <QStringList>
#include <md4c.h>
#include <memory>
#include <vector>

namespace {

// The parsed blocks as a small tree: blocks hold their children in order, text runs hold text.
struct Node {
    // Decides which fields count: a text node uses only text, a block uses type, children and, for
    // headings, level.
    bool isText = false;
    MD_BLOCKTYPE type = MD_BLOCK_DOC;
    unsigned level = 0; // heading level
    QString text;
    std::vector<std::unique_ptr<Node>> children;
    // Points back without owning; the parent owns this node through its children.
    Node* parent = nullptr;
};

// Named entities a description is likely to hold; any other stays as written.
QString decodeEntity(const QString& entity)
{
    // Cuts the leading "&" and the closing ";", so "&amp;" becomes "amp" and "&#x41;" becomes
    // "#x41", which is read as hexadecimal 41 and gives "A".
    const QString body = entity.mid(1, entity.size() - 2);
    if (body.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = body.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                              ? body.mid(2).toUInt(&ok, 16)
                              : body.mid(1).toUInt(&ok, 10);
        // Zero, surrogates and values past the end of Unicode are no characters, and a number too
        // large for uint leaves ok false; all of them show as the replacement character.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString(QChar(0xFFFD));
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    static const QList<std::pair<QString, QString>> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},       {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},      {QStringLiteral("nbsp"), QString(QChar(0xA0))},
        {QStringLiteral("copy"), QString(QChar(0xA9))},     {QStringLiteral("reg"), QString(QChar(0xAE))},
        {QStringLiteral("hellip"), QString(QChar(0x2026))}, {QStringLiteral("mdash"), QString(QChar(0x2014))},
        {QStringLiteral("ndash"), QString(QChar(0x2013))},
    };
    for (const auto& [name, value] : named) {
        if (name == body)
            return value;
    }
    return entity;
}

// Receives md4c's callbacks, which are plain C function pointers; hence the static methods and the
// builder passed along as user data. Returning zero lets the parse go on, anything else would
// abort it. The cursor starts out pointing at the builder's own root, so a builder must not be
// copied or moved.
struct TreeBuilder {
    Node root;
    Node* current = &root;

    static int enterBlock(MD_BLOCKTYPE type, void* detail, void* self)
    {
        auto* b = static_cast<TreeBuilder*>(self);
        // The root already stands for the document. Leaving skips it in the same way, so entering
        // and leaving stay paired.
        if (type == MD_BLOCK_DOC)
            return 0;
        auto node = std::make_unique<Node>();
        node->type = type;
        if (type == MD_BLOCK_H)
            node->level = static_cast<MD_BLOCK_H_DETAIL*>(detail)->level;
        node->parent = b->current;
        // Taken before the move below, which empties the unique_ptr; the new block then becomes
        // the place where following blocks and text go.
        Node* raw = node.get();
        b->current->children.push_back(std::move(node));
        b->current = raw;
        return 0;
    }
    static int leaveBlock(MD_BLOCKTYPE type, void*, void* self)
    {
        auto* b = static_cast<TreeBuilder*>(self);
        if (type != MD_BLOCK_DOC && b->current->parent)
            b->current = b->current->parent;
        return 0;
    }
    // Ignoring spans drops the inline marks but not their content, which still arrives as text:
    // "**bold** word" becomes "bold word", and a link keeps only its label.
    static int span(MD_SPANTYPE, void*, void*) { return 0; }
    static int text(MD_TEXTTYPE type, const MD_CHAR* data, MD_SIZE size, void* self)
    {
        auto* b = static_cast<TreeBuilder*>(self);
        QString run;
        switch (type) {
        case MD_TEXT_NULLCHAR:
            run = QString(QChar(0xFFFD));
            break;
        case MD_TEXT_BR:
        case MD_TEXT_SOFTBR:
            run = QStringLiteral("\n");
            break;
        case MD_TEXT_ENTITY:
            // md4c hands over entities as written, and its data is not null-terminated, so the
            // size must go along.
            run = decodeEntity(QString::fromUtf8(data, static_cast<qsizetype>(size)));
            break;
        default:
            run = QString::fromUtf8(data, static_cast<qsizetype>(size));
            break;
        }
        // Consecutive runs of one block make one text node.
        auto& children = b->current->children;
        // "a &amp; b" arrives as three runs and ends up as the single text "a & b".
        if (!children.empty() && children.back()->isText) {
            children.back()->text += run;
            return 0;
        }
        auto node = std::make_unique<Node>();
        node->isText = true;
        node->text = run;
        node->parent = b->current;
        children.push_back(std::move(node));
        return 0;
    }
};

bool isList(const Node& node)
{
    return !node.isText && (node.type == MD_BLOCK_UL || node.type == MD_BLOCK_OL);
}

// Everything inside `node` as plain text, blocks on lines of their own; nested lists are left out
// when `withLists` is false (a list item's own text).
QString plainText(const Node& node, bool withLists = true)
{
    QString out;
    bool previousWasBlock = false;
    for (const auto& child : node.children) {
        if (child->isText) {
            out += child->text;
            previousWasBlock = false;
            continue;
        }
        if (!withLists && isList(*child))
            continue;
        const QString inner = plainText(*child, withLists);
        if (inner.isEmpty())
            continue;
        // Puts a block on a new line without doubling a break that a text run already ends with:
        // the text "a" and a block "b" give "a\nb". After another block the break is always added,
        // because a newline at that block's end belongs to its content.
        if (!out.isEmpty() && (previousWasBlock || !out.endsWith(QLatin1Char('\n'))))
            out += QLatin1Char('\n');
        out += inner;
        previousWasBlock = true;
    }
    return out;
}

QStringList trimmedLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.trimmed().split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

// A list's items, nested lists indented by two blanks under their item.
void appendListLines(const Node& list, const QString& indent, QStringList& out)
{
    int number = 0;
    for (const auto& item : list.children) {
        if (item->isText || item->type != MD_BLOCK_LI)
            continue;
        // The item's nested lists are left out here because they are written below as lines of
        // their own. simplified() folds line breaks and repeated blanks, so each item takes one
        // line.
        const QString text = plainText(*item, false).simplified();
        if (!text.isEmpty()) {
            // Counts only the items that produce a line and starts at 1 for each list, whatever
            // number the source begins with.
            const QString marker = list.type == MD_BLOCK_OL ? QString::number(++number) + QStringLiteral(". ")
                                                            : QStringLiteral("- ");
            out << indent + marker + text;
        }
        for (const auto& child : item->children) {
            // Runs even if the item has no text of its own. "b" nested under "a" gives "- a" and
            // then "  - b".
            if (isList(*child))
                appendListLines(*child, indent + QStringLiteral("  "), out);
        }
    }
}

// An empty result means the block shows nothing; the caller then leaves out the separating blank
// line too.
QStringList blockLines(const Node& block)
{
    if (block.isText) // text straight under the document (not produced by md4c, kept for safety)
        return trimmedLines(block.text);
    switch (block.type) {
    case MD_BLOCK_P:
        return trimmedLines(plainText(block));
    case MD_BLOCK_H: {
        const QString text = plainText(block).simplified();
        if (text.isEmpty())
            return {};
        // A heading of level 2 reads "## Title", always on one line.
        return {QString(static_cast<qsizetype>(block.level), QLatin1Char('#')) + QLatin1Char(' ') + text};
    }
    case MD_BLOCK_UL:
    case MD_BLOCK_OL: {
        QStringList lines;
        appendListLines(block, QString(), lines);
        return lines;
    }
    case MD_BLOCK_QUOTE: {
        // The content is flattened before the marks are added, so a list inside a quote shows its
        // items without bullets and a nested quote gets a single "> ".
        QStringList lines = trimmedLines(plainText(block));
        for (QString& line : lines)
            line.prepend(QStringLiteral("> "));
        return lines;
    }
    case MD_BLOCK_CODE: {
        // Lines are not trimmed here, since indentation and blank lines matter in code. The text
        // ends with a newline, so "a\nb\n" splits into "a", "b" and an empty string, and only that
        // last one is dropped.
        QStringList code = plainText(block).split(QLatin1Char('\n'));
        if (!code.isEmpty() && code.last().isEmpty())
            code.removeLast();
        const QString fence = QStringLiteral("```");
        return QStringList{fence} + code + QStringList{fence};
    }
    case MD_BLOCK_HR:
        return {QStringLiteral("---")};
    case MD_BLOCK_TABLE:
        return {};
    default:
        return trimmedLines(plainText(block));
    }
}

} // namespace

QString markdownPreview(const QString& text, int maxLines)
{
    TreeBuilder builder;
    MD_PARSER parser{};
    parser.abi_version = 0;
    // The GitHub dialect recognises tables as blocks, which lets blockLines drop them; otherwise
    // their pipes would appear as paragraph text.
    parser.flags = MD_DIALECT_GITHUB;
    parser.enter_block = &TreeBuilder::enterBlock;
    parser.leave_block = &TreeBuilder::leaveBlock;
    parser.enter_span = &TreeBuilder::span;
    parser.leave_span = &TreeBuilder::span;
    parser.text = &TreeBuilder::text;
    // Needs a name of its own because the parser reads from this buffer during the whole call. The
    // tree copies what it keeps into QStrings.
    const QByteArray utf8 = text.toUtf8();
    md_parse(utf8.constData(), static_cast<MD_SIZE>(utf8.size()), &parser, &builder);

    QStringList lines;
    for (const auto& block : builder.root.children) {
        const QStringList produced = blockLines(*block);
        if (produced.isEmpty())
            continue;
        if (!lines.isEmpty())
            lines << QString();
        lines << produced;
    }
    // Blank separator lines count towards the limit, and the "…" comes on top of it: five lines
    // with a limit of 3 give four. A negative limit is raised to 0, because mid() takes a negative
    // length as "everything".
    if (lines.size() > maxLines) {
        lines = lines.mid(0, qMax(0, maxLines));
        lines << QString(QChar(0x2026));
    }
    return lines.join(QLatin1Char('\n'));
}
