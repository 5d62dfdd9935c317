/*
 * Turns Markdown into a styled layout and puts it into a text item's document. A change to the
 * document, the Markdown or a colour queues a `render`, which builds the layout in a private
 * `InertDocument`, passes it through the helpers in a fixed order and inserts the finished result
 * into the target. The helpers edit the private document in place, and those that work on
 * character runs take their positions from `spans`. Clicked links and plain previews are handed on
 * to other functions.
 */
#include "ui/controls/description_document.h"

#include "ui/shell/app_services.h"
#include "ui/controls/description_links.h"
#include "ui/controls/markdown_preview.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

namespace {

// A document that never loads a resource: no file, no network, whatever a description names.
class InertDocument final : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

struct Span {
    int start;
    int length;
    QTextCharFormat format;
};

// Collects the runs in document order, block by block. The list is a snapshot: a caller that
// inserts or removes text has to allow for shifted positions, one that only changes formats does
// not.
QList<Span> spans(const QTextDocument& document)
{
    QList<Span> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                result.append({fragment.position(), fragment.length(), fragment.charFormat()});
        }
    }
    return result;
}

// Every image becomes its alt text in the surrounding style; the image itself is never asked for.
void replaceImagesByAltText(QTextDocument& document)
{
    const QList<Span> all = spans(document);
    // From the last image to the first, since the alt text can be longer or shorter than what it
    // replaces: with one-character images at 3 and 10, putting "logo" in at 3 first would move the
    // second to 13.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (!it->format.isImageFormat())
            continue;
        QTextCursor cursor(&document);
        cursor.setPosition(it->start);
        cursor.setPosition(it->start + it->length, QTextCursor::KeepAnchor);
        QTextCharFormat plain = it->format;
        // Takes only the image's own properties away; whatever else the run carries, such as a
        // link address if it has one, stays on the alt text.
        plain.setObjectType(QTextFormat::NoObject);
        plain.clearProperty(QTextFormat::ImageName);
        plain.clearProperty(QTextFormat::ImageWidth);
        plain.clearProperty(QTextFormat::ImageHeight);
        plain.clearProperty(QTextFormat::ImageTitle);
        plain.clearProperty(QTextFormat::ImageAltText);
        QTextCharFormat text;
        text.merge(plain);
        cursor.removeSelectedText();
        cursor.insertText(it->format.property(QTextFormat::ImageAltText).toString(), text);
    }
}

bool isCode(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    return format.hasProperty(QTextFormat::BlockCodeFence) ||
           format.hasProperty(QTextFormat::BlockCodeLanguage);
}

void styleSpans(QTextDocument& document, const QColor& linkColor, const QColor& codeBackground)
{
    for (const Span& span : spans(document)) {
        QTextCharFormat change;
        // The order decides for code inside a link: it gets the link's colour and underline, not
        // the code background. Merging moves no text, so the positions stay good through the
        // forward loop.
        if (span.format.isAnchor()) {
            change.setForeground(linkColor);
            change.setFontUnderline(true);
        } else if (span.format.fontFixedPitch()) {
            change.setBackground(codeBackground);
        } else {
            continue;
        }
        QTextCursor cursor(&document);
        cursor.setPosition(span.start);
        cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(change);
    }
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        // The importer lets a task list's last checkbox spill into the blocks after the list.
        if (!block.textList() && format.marker() != QTextBlockFormat::MarkerType::NoMarker) {
            QTextBlockFormat noMarker;
            noMarker.setMarker(QTextBlockFormat::MarkerType::NoMarker);
            QTextCursor(block).mergeBlockFormat(noMarker);
        }
        if (!isCode(block))
            continue;
        QTextBlockFormat code;
        code.setBackground(codeBackground);
        // Added to the margin the block already has, so indented code keeps its place: 0 becomes
        // 8, 40 becomes 48.
        code.setLeftMargin(format.leftMargin() + 8);
        QTextCursor(block).mergeBlockFormat(code);
        // The text item draws character backgrounds, so the code's lines carry it too.
        QTextCursor lines(block);
        lines.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat shade;
        shade.setBackground(codeBackground);
        lines.mergeCharFormat(shade);
    }
}

// Room between blocks: lists and code keep their lines together, everything else stands apart.
void spaceBlocks(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextCursor(block).currentTable())
            continue;
        const QTextBlock next = block.next();
        // Only whether both blocks are in some list counts, not which one, so an item and the
        // nested list under it stay close too.
        const bool sameList =
            block.textList() && next.isValid() && next.textList() && !QTextCursor(next).currentTable();
        const bool sameCode = isCode(block) && next.isValid() && isCode(next);
        QTextBlockFormat spacing;
        spacing.setTopMargin(block.blockFormat().headingLevel() > 0 ? 6 : 0);
        // The gap depends on the block that follows: before a paragraph, a three-line code block
        // gets 0, 0 and 10, a three-item list 2, 2 and 10.
        spacing.setBottomMargin(sameList ? 2 : sameCode ? 0 : 10);
        QTextCursor(block).mergeBlockFormat(spacing);
    }
}

// Calls itself because `childFrames` gives direct children only; tables inside a cell or another
// frame are reached on the way down.
void styleTables(QTextFrame& frame, const QColor& ruleColor)
{
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorder(1);
            format.setBorderBrush(ruleColor);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(true);
            format.setCellSpacing(0);
            format.setCellPadding(6);
            format.setTopMargin(8);
            format.setBottomMargin(10);
            table->setFormat(format);
        }
        styleTables(*child, ruleColor);
    }
}

} // namespace

void DescriptionDocument::render(QTextDocument& target, const QString& markdown, const QColor& linkColor,
                                 const QColor& codeBackground, const QColor& ruleColor)
{
    InertDocument source;
    // Raw HTML is shown as the text it is, never interpreted.
    source.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                                 QTextDocument::MarkdownNoHTML));
    // Has to happen before the insert, as `target` need not be an `InertDocument` and could look
    // up an image that reached it. It also changes text lengths, so `styleSpans` collects its
    // positions afterwards.
    replaceImagesByAltText(source);
    styleSpans(source, linkColor, codeBackground);
    styleTables(*source.rootFrame(), ruleColor);
    spaceBlocks(source);

    // Cleared before the test, so a blank description also removes the previous text.
    target.clear();
    if (markdown.trimmed().isEmpty())
        return;
    QTextCursor(&target).insertFragment(QTextDocumentFragment(&source));
}

// A document that is replaced keeps the last text rendered into it. Null is accepted and makes the
// queued render do nothing.
void DescriptionDocument::setDocument(QQuickTextDocument* document)
{
    if (m_document == document)
        return;
    m_document = document;
    Q_EMIT documentChanged();
    update();
}

void DescriptionDocument::setMarkdown(const QString& markdown)
{
    if (m_markdown == markdown)
        return;
    m_markdown = markdown;
    Q_EMIT markdownChanged();
    update();
}

void DescriptionDocument::setLinkColor(const QColor& color)
{
    if (m_linkColor == color)
        return;
    m_linkColor = color;
    Q_EMIT stylesChanged();
    update();
}

void DescriptionDocument::setCodeBackground(const QColor& color)
{
    if (m_codeBackground == color)
        return;
    m_codeBackground = color;
    Q_EMIT stylesChanged();
    update();
}

void DescriptionDocument::setRuleColor(const QColor& color)
{
    if (m_ruleColor == color)
        return;
    m_ruleColor = color;
    Q_EMIT stylesChanged();
    update();
}

void DescriptionDocument::update()
{
    // On the next turn: a text item still being created resets its document when it completes,
    // and several changes in a row make one layout.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before rendering, so a change made while `render` runs queues another pass.
            // The values are read here, not when the call was queued, so the latest ones count.
            m_scheduled = false;
            if (m_document && m_document->textDocument())
                render(*m_document->textDocument(), m_markdown, m_linkColor, m_codeBackground, m_ruleColor);
        },
        Qt::QueuedConnection);
}

// Without services for this object, nothing opens and the result is false.
bool DescriptionDocument::openLink(const QString& link) const
{
    AppServices* services = AppServices::of(this);
    return services && openDescriptionLink(services->urlLauncher(), link);
}

QString DescriptionDocument::preview(const QString& text, int maxLines) const
{
    return markdownPreview(text, maxLines);
}
