/*
 * Checks which link targets may leave the app and what happens when they are opened. openableLink
 * turns a text into a URL or into nothing, judged by scheme and validity; openDescriptionLink is
 * then tried with one launcher that records URLs and another that throws.
 */
#include "ui/controls/description_links.h"

#include "foundation/url_launcher.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(DescriptionLinksTest, OnlyWebAndMailAddressesAreOpened)
{
    // The second text is the expected URL, and a null pointer means the target is refused. Blanks
    // around a target are dropped, while one inside the host makes it invalid.
    const std::pair<const char*, const char*> cases[] = {
        {"http://example.com/a", "http://example.com/a"},
        {"https://example.com/a?b=c#d", "https://example.com/a?b=c#d"},
        {"HTTPS://Example.com", "https://example.com"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"  https://example.com/padded \n", "https://example.com/padded"},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"data:text/html,<script>alert(1)</script>", nullptr},
        {"ftp://example.com/file", nullptr},
        {"relative/path.html", nullptr},
        {"", nullptr},
        {"https://exa mple.com", nullptr},
        {"http://[::1", nullptr},
    };
    for (const auto& [target, expected] : cases) {
        const std::optional<QUrl> url = openableLink(QString::fromUtf8(target));
        // An empty URL stands in for a missing result, so a wrongly refused link fails the
        // comparison instead of throwing.
        if (expected)
            EXPECT_EQ(url.value_or(QUrl()).toString(), QString::fromUtf8(expected)) << target;
        else
            EXPECT_FALSE(url.has_value())
                << target << " gave " << url.value_or(QUrl()).toString().toStdString();
    }
}

namespace {
class FailingLauncher final : public UrlLauncher {
public:
    void open(const QUrl&) override
    {
        // Counted before the throw, so the test can tell a swallowed failure from a launcher that
        // was not reached.
        ++calls;
        throw std::runtime_error("no browser");
    }
    int calls = 0;
};
} // namespace

TEST(DescriptionLinksTest, OpeningHandsOnlyOpenableLinksToTheLauncherAndSwallowsItsFailures)
{
    RecordingUrlLauncher launcher;
    EXPECT_TRUE(openDescriptionLink(launcher, QStringLiteral(" mailto:a@b.org ")));
    EXPECT_FALSE(openDescriptionLink(launcher, QStringLiteral("javascript:void(0)")));
    ASSERT_EQ(launcher.opened().size(), 1);
    EXPECT_EQ(launcher.opened().first(), QUrl(QStringLiteral("mailto:a@b.org")));

    FailingLauncher failing;
    EXPECT_NO_THROW(openDescriptionLink(failing, QStringLiteral("https://example.com")));
    EXPECT_EQ(failing.calls, 1);
}
