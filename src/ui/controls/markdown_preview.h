#pragma once

#include <QString>

// A short plain-text preview of a Markdown description, as cards and subtask rows show it: one
// or more lines per top-level block (headings keep their "#" marks, list items their "- " or
// running number, quotes their "> ", code its fences; tables show nothing), an empty line between
// blocks, and at most `maxLines` lines followed by a line "…" when there were more.
[[nodiscard]] QString markdownPreview(const QString& text, int maxLines);
