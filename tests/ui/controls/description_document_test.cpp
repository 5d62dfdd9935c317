/*
 * Renders Markdown into a text document and inspects the blocks, fragments and tables that come
 * out. The document under test records the resources asked of it, and the render helper forces a
 * layout, so an image left in the text would show up as a request. The tests therefore look at two
 * things: the request list, and the formats or plain text of the finished document. Each test
 * starts with its own document, so requests do not carry over.
 */
#include "ui/controls/description_document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// A text item's document that notes every resource the layout asks for.
class RecordingDocument final : public QTextDocument {
public:
    QList<QUrl> requested;

protected:
    // Notes the request before passing it on, so an address counts as requested even when the base
    // class finds nothing to load.
    QVariant loadResource(int type, const QUrl& name) override
    {
        requested.append(name);
        return QTextDocument::loadResource(type, name);
    }
};

bool hasImage(const QTextDocument& document)
{
    // Qt keeps an inline image as a fragment with an image format, so walking the fragments of the
    // blocks finds one even if its resource was not requested.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return true;
        }
    }
    return false;
}

void render(QTextDocument& target, const char* markdown)
{
    DescriptionDocument::render(target, QString::fromUtf8(markdown), Qt::blue, Qt::lightGray, Qt::gray);
    // Laying out is what would fetch images.
    (void)target.documentLayout()->documentSize();
}

} // namespace

TEST(DescriptionDocumentTest, ImagesShowTheirAltTextAndAreNeverLoaded)
{
    RecordingDocument target;
    render(target, "Before ![a remote chart](https://example.com/chart.png) and ![](/etc/hostname) after\n\n"
                   "![local](file:///etc/passwd)");
    // The message is built only when the check fails, so first() is not called on an empty list.
    EXPECT_TRUE(target.requested.isEmpty()) << target.requested.first().toString().toStdString();
    EXPECT_FALSE(hasImage(target));
    // The image with empty alt text leaves nothing behind, hence the two blanks before "after".
    // The blank line between the paragraphs becomes a single line break, as each block ends with
    // one.
    EXPECT_EQ(target.toPlainText(), QStringLiteral("Before a remote chart and  after\nlocal"));
}

TEST(DescriptionDocumentTest, RawHtmlStaysText)
{
    RecordingDocument target;
    render(target, "<img src=\"https://example.com/x.png\"> <b>bold?</b>\n\n<iframe "
                   "src=\"https://example.com\"></iframe>");
    EXPECT_TRUE(target.requested.isEmpty());
    EXPECT_FALSE(hasImage(target));
    // The tags must survive as literal characters; had they been read as HTML, the plain text
    // would hold just the word between them.
    EXPECT_TRUE(target.toPlainText().contains(QStringLiteral("<b>bold?</b>")));
    EXPECT_TRUE(
        target.toPlainText().contains(QStringLiteral("<iframe src=\"https://example.com\"></iframe>")));
}

TEST(DescriptionDocumentTest, GithubFlavouredBlocksAreLaidOut)
{
    RecordingDocument target;
    render(target, "# Plan\n\n- [x] done\n- [ ] open\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n~~gone~~ "
                   "[site](https://example.com)\n\n```\ncode\n```");
    int headings = 0;
    int checked = 0;
    int unchecked = 0;
    bool struck = false;
    bool link = false;
    bool code = false;
    for (QTextBlock block = target.begin(); block.isValid(); block = block.next()) {
        // A comparison adds 0 or 1, so these counters also catch a format that leaks into later
        // blocks, which a plain flag would miss.
        headings += block.blockFormat().headingLevel() == 1;
        code = code || (block.text() == QStringLiteral("code") &&
                        block.blockFormat().hasProperty(QTextFormat::BlockCodeFence));
        checked += block.blockFormat().marker() == QTextBlockFormat::MarkerType::Checked;
        unchecked += block.blockFormat().marker() == QTextBlockFormat::MarkerType::Unchecked;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            struck = struck || (format.fontStrikeOut() && it.fragment().text() == QStringLiteral("gone"));
            if (format.isAnchor() && format.anchorHref() == QStringLiteral("https://example.com")) {
                link = true;
                // Blue is the first colour the render helper passes, so this shows that links take
                // their colour from the caller.
                EXPECT_EQ(format.foreground().color(), QColor(Qt::blue));
            }
        }
    }
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(checked, 1);
    // Only the open task has a checkbox, not the blocks after the list.
    EXPECT_EQ(unchecked, 1);
    EXPECT_TRUE(struck);
    EXPECT_TRUE(link);
    EXPECT_TRUE(code);
    int tables = 0;
    // Tables at the top level are child frames of the root frame; the block loop above sees the
    // cell texts but not the table itself.
    for (QTextFrame* frame : target.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            ++tables;
            // The header and one body row make two; the dashed line between them is syntax and
            // gives no row.
            EXPECT_EQ(table->rows(), 2);
            EXPECT_EQ(table->columns(), 2);
        }
    }
    EXPECT_EQ(tables, 1);
    EXPECT_TRUE(target.requested.isEmpty());
}

TEST(DescriptionDocumentTest, RenderingAgainReplacesTheText)
{
    RecordingDocument target;
    render(target, "first");
    render(target, "second");
    EXPECT_EQ(target.toPlainText(), QStringLiteral("second"));
    // Text of blanks alone must also clear what was rendered before, rather than leave "second" in
    // place.
    render(target, "   ");
    EXPECT_TRUE(target.isEmpty());
}
