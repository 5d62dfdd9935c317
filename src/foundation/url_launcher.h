#pragma once

#include <QList>
#include <QUrl>

// Opens addresses with the operating system (browser, mail program).
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Failures are not reported to the caller.
    virtual void open(const QUrl& url) = 0;
};

class DesktopUrlLauncher final : public UrlLauncher {
public:
    void open(const QUrl& url) override;
};

// Remembers what it was asked to open and opens nothing, for tests.
class RecordingUrlLauncher final : public UrlLauncher {
public:
    void open(const QUrl& url) override { m_opened.append(url); }
    [[nodiscard]] const QList<QUrl>& opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

private:
    QList<QUrl> m_opened;
};
