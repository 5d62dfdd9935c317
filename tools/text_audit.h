#pragma once

#include <QStringList>

class QQuickWindow;

// The pseudo-translation check: in the generated pseudo locale every translated text reads
// "⟦…⟧", so a text the window shows without the marks was never passed through qsTr()/tr().
namespace text_audit {

// Opening and closing mark of a pseudo-translated text.
inline constexpr QChar kOpen = QChar(0x27E6);
inline constexpr QChar kClose = QChar(0x27E7);

// Every text the window shows or tells a screen reader: the `text`, `placeholderText` and `title`
// of each visible item, and the name and description of each node of the accessibility tree. Without
// `withFieldContents`, what the user typed into editable fields is left out.
[[nodiscard]] QStringList shownTexts(QQuickWindow& window, bool withFieldContents = true);

// The texts that carry words outside any "⟦…⟧": each marked part and each piece of `data` (the
// user's own texts, which are never translated) is taken out first, and a text is kept when a word
// remains that the data does not hold either. Numbers, times, punctuation, icon glyphs, single
// letters, file paths and web addresses are not words. Each piece of `wholeData` is taken out where it
// shows in full, but its words alone explain nothing.
[[nodiscard]] QStringList unmarkedTexts(const QStringList& texts, const QStringList& data,
                                        const QStringList& wholeData = {});

// The locale's weekday and month names, long and short: the locale's texts, not ours.
[[nodiscard]] QStringList localeNames();

// Every text value stored in an SQLite file, and the strings inside its JSON values: the data the
// screens show besides their own texts.
[[nodiscard]] QStringList storedTexts(const QString& databaseFile);

} // namespace text_audit

namespace text_audit {

// For the screenshot tools: with ORVANTI_TEXT_AUDIT set in the environment, checks the window's
// texts against the data stored in `databaseFile` and the texts a tool typed itself, prints each
// unmarked text and returns 3 when there is one. Returns 0 otherwise.
[[nodiscard]] int auditWhenAsked(QQuickWindow& window, const QString& databaseFile,
                                 const QStringList& typed = {});

} // namespace text_audit
