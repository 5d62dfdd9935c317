/*
 * Checks the shortened plain preview of a Markdown text through one table of cases, each with a
 * line limit and the exact text expected. Block marks such as "#", "-" and ">" stay, inline marks
 * go, and tables leave nothing.
 */
#include "ui/controls/markdown_preview.h"

#include <gtest/gtest.h>

namespace {

struct PreviewCase {
    const char* name;
    const char* markdown;
    // Counts the lines of the preview, including the empty ones between blocks. The ellipsis comes
    // on top of it: five items with a limit of 4 give four items and a fifth line holding the
    // ellipsis.
    int maxLines;
    const char* preview;
};

} // namespace

TEST(MarkdownPreviewTest, EachBlockKindGivesItsLines)
{
    // With a limit of 4, "One", an empty line, "Two" and another empty line use it up, so the
    // ellipsis replaces "Three". Numbers in a list are counted afresh over the items that have
    // text, so "7." becomes "1." and an empty second item leaves no gap. A text that ends exactly
    // at the limit gets no ellipsis.
    const PreviewCase cases[] = {
        {"empty text", "", 4, ""},
        {"only blanks", "  \n\t\n", 4, ""},
        {"heading then paragraph", "# Title\n\nSome text.", 4, "# Title\n\nSome text."},
        {"heading levels keep their marks", "### Third\n###### Sixth", 4, "### Third\n\n###### Sixth"},
        {"setext heading", "Title\n=====", 4, "# Title"},
        {"paragraph is trimmed, inline marks dropped",
         "  Some **bold** and `code` and [a link](https://x.org).  ", 4, "Some bold and code and a link."},
        {"paragraph keeps its lines", "first line\nsecond line", 4, "first line\nsecond line"},
        {"entities are decoded", "Fish &amp; chips &#x2713; &unknown;", 4, "Fish & chips \u2713 &unknown;"},
        {"image shows its alt text", "See ![the chart](https://example.com/c.png) here", 4,
         "See the chart here"},
        {"five items over a limit of four", "- a\n- b\n- c\n- d\n- e", 4, "- a\n- b\n- c\n- d\n\u2026"},
        {"exactly the limit has no ellipsis", "- a\n- b\n- c\n- d", 4, "- a\n- b\n- c\n- d"},
        {"empty lines between blocks count", "One\n\nTwo\n\nThree", 4, "One\n\nTwo\n\n\u2026"},
        {"numbered list skips empty items in its count", "1. one\n2. \n3. three", 4, "1. one\n2. three"},
        {"numbered list counts from one whatever its start", "7. seven\n8. eight", 4, "1. seven\n2. eight"},
        {"task list items", "- [ ] open\n- [x] done", 4, "- open\n- done"},
        {"nested lists are indented under their item", "- fruit\n  - apple\n  - pear\n- bread\n  1. rye", 8,
         "- fruit\n  - apple\n  - pear\n- bread\n  1. rye"},
        {"loose list items are one line each", "- first\n\n  more of first\n\n- second", 4,
         "- first more of first\n- second"},
        {"block quote of several lines", "> one\n> two\n>\n> three", 4, "> one\n> two\n> three"},
        {"code block keeps its lines and fences", "```\nint a;\n  int b;\n```", 6,
         "```\nint a;\n  int b;\n```"},
        {"code block with a trailing empty line drops only the last one", "```\ncode\n\n```", 6,
         "```\ncode\n\n```"},
        {"indented code block", "    indented\n", 6, "```\nindented\n```"},
        {"horizontal rule", "above\n\n---\n\nbelow", 6, "above\n\n---\n\nbelow"},
        {"only a table previews as empty", "| a | b |\n|---|---|\n| 1 | 2 |", 4, ""},
        {"a table between paragraphs adds nothing", "Before\n\n| a |\n|---|\n| 1 |\n\nAfter", 4,
         "Before\n\nAfter"},
        {"raw HTML block shows as its text", "<div>\nhello\n</div>", 4, "<div>\nhello\n</div>"},
        {"a limit of zero keeps only the ellipsis", "text", 0, "\u2026"},
    };
    // Compared as whole strings, so a stray line break or blank at either end fails the case as
    // well.
    for (const PreviewCase& c : cases)
        EXPECT_EQ(markdownPreview(QString::fromUtf8(c.markdown), c.maxLines), QString::fromUtf8(c.preview))
            << c.name;
}
