#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QTextDocument;

// Lays a Markdown description out in a read-only text item, as GitHub Flavored Markdown with the
// theme's link, code and table colours. The description is the user's text but may come from
// anywhere, so rendering is inert: raw HTML stays text, images show their alt text and are never
// loaded, and nothing is read from files or the network. Links open only when clicked, through
// `openLink`.
class DescriptionDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The target text item's document (TextEdit.textDocument).
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY markdownChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY stylesChanged)
    Q_PROPERTY(QColor codeBackground READ codeBackground WRITE setCodeBackground NOTIFY stylesChanged)
    Q_PROPERTY(QColor ruleColor READ ruleColor WRITE setRuleColor NOTIFY stylesChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QQuickTextDocument* document() const { return m_document; }
    void setDocument(QQuickTextDocument* document);
    [[nodiscard]] QString markdown() const { return m_markdown; }
    void setMarkdown(const QString& markdown);
    [[nodiscard]] QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor& color);
    [[nodiscard]] QColor codeBackground() const { return m_codeBackground; }
    void setCodeBackground(const QColor& color);
    [[nodiscard]] QColor ruleColor() const { return m_ruleColor; }
    void setRuleColor(const QColor& color);

    // Opens a clicked link through the URL launcher when it is an http, https or mailto address;
    // anything else is ignored. Returns whether it was handed to the launcher.
    Q_INVOKABLE bool openLink(const QString& link) const;
    // The plain-text preview of `text` in at most `maxLines` lines and a "…" line.
    Q_INVOKABLE [[nodiscard]] QString preview(const QString& text, int maxLines) const;

    // Fills `target` with the inert layout of `markdown` in these colours.
    static void render(QTextDocument& target, const QString& markdown, const QColor& linkColor,
                       const QColor& codeBackground, const QColor& ruleColor);

Q_SIGNALS:
    void documentChanged();
    void markdownChanged();
    void stylesChanged();

private:
    void update();

    QPointer<QQuickTextDocument> m_document;
    QString m_markdown;
    bool m_scheduled = false;
    QColor m_linkColor{0x3f, 0x51, 0xb5};
    QColor m_codeBackground{0xf0, 0xf0, 0xf4};
    QColor m_ruleColor{0xc6, 0xc5, 0xd0};
};
