#pragma once

#include <QString>

// The words of a Markdown text as a reader sees them: no emphasis marks, link targets, code fences or
// list markers; blocks end with a line break. What the search index stores for descriptions and
// comments, so "**boiler**" is found as "boiler" and a link's address is not.
[[nodiscard]] QString markdownPlainText(const QString& markdown);
