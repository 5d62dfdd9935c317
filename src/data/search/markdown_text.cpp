/*
 * Turns Markdown into plain words by letting md4c parse it and collecting the text it reports.
 * markdownPlainText() hands md4c a PlainTextSink as user data, and the static callbacks cast that
 * pointer back to append to one shared string. Marks and link targets drop out because the span
 * callbacks write nothing.
 */
#include "data/search/markdown_text.h"

#include <md4c.h>

namespace {

struct PlainTextSink {
    QString out;

    void breakLine()
    {
        // Nested blocks end one after another: for "- a" the item's end writes the break, and the
        // list's end finds it there and adds none.
        if (!out.isEmpty() && !out.endsWith(u'\n'))
            out += u'\n';
    }

    static int enterBlock(MD_BLOCKTYPE, void*, void*) { return 0; }
    static int leaveBlock(MD_BLOCKTYPE type, void*, void* self)
    {
        if (type != MD_BLOCK_DOC)
            static_cast<PlainTextSink*>(self)->breakLine();
        return 0;
    }
    static int enterSpan(MD_SPANTYPE, void*, void*) { return 0; }
    static int leaveSpan(MD_SPANTYPE, void*, void*) { return 0; }
    static int text(MD_TEXTTYPE type, const MD_CHAR* data, MD_SIZE size, void* self)
    {
        auto* sink = static_cast<PlainTextSink*>(self);
        switch (type) {
        case MD_TEXT_NULLCHAR:
            break;
        case MD_TEXT_BR:
        case MD_TEXT_SOFTBR:
            sink->out += u' ';
            break;
        case MD_TEXT_ENTITY:
            // Entities stand for punctuation nearly always; a blank keeps the words on either side apart.
            sink->out += u' ';
            break;
        default:
            sink->out += QString::fromUtf8(data, static_cast<qsizetype>(size));
        }
        return 0;
    }
};

} // namespace

QString markdownPlainText(const QString& markdown)
{
    if (markdown.isEmpty())
        return {};
    const QByteArray utf8 = markdown.toUtf8();
    PlainTextSink sink;
    MD_PARSER parser{};
    parser.abi_version = 0;
    parser.flags = MD_DIALECT_GITHUB;
    parser.enter_block = &PlainTextSink::enterBlock;
    parser.leave_block = &PlainTextSink::leaveBlock;
    parser.enter_span = &PlainTextSink::enterSpan;
    parser.leave_span = &PlainTextSink::leaveSpan;
    parser.text = &PlainTextSink::text;
    // The callbacks return 0 throughout, which lets md4c go on; if the parse itself fails, the
    // Markdown is returned as it came.
    if (md_parse(utf8.constData(), static_cast<MD_SIZE>(utf8.size()), &parser, &sink) != 0)
        return markdown;
    return sink.out.trimmed();
}
