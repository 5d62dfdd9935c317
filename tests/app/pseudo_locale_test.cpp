#include "app/translations.h"
#include "foundation/text_locale.h"
#include "foundation/translated_texts.h"
#include "support/async.h"
#include "text_audit.h"
#include "ui/goals/goal_texts.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTranslator>
#include <gtest/gtest.h>

// The pseudo-translation check must see a text that skipped qsTr()/tr(), and only such a text.

namespace {

TEST(TextAudit, KeepsOnlyTextsWithWordsOutsideTheMarksAndTheData)
{
    const QStringList data{QStringLiteral("Buy milk"), QStringLiteral("Work")};
    const struct {
        QString text;
        bool unmarked;
    } cases[] = {
        {QStringLiteral("⟦Cancel⟧"), false},
        {QStringLiteral("⟦Actions for Buy milk⟧"), false},
        {QStringLiteral("⟦Deleted \"⟦Milk⟧\"⟧"), false}, // a translated text inside another
        {QStringLiteral("Buy milk"), false},             // the user's own title
        {QStringLiteral("Work · WORK-12"), false},       // a space and an item code
        {QStringLiteral("12:30 — 3.5"), false},          // numbers and times carry no words
        {QStringLiteral("\ue5cd"), false},               // an icon glyph
        {QStringLiteral("Cancel"), true},                // a forgotten literal
        {QStringLiteral("⟦Due: %1⟧ tomorrow"), true},    // a literal glued to a translated text
        {QStringLiteral("<b>Buy</b> milk"), false},      // rich text of the data
        {QStringLiteral("Buy milk later"), true},
        {QStringLiteral("Milk, buy"), false}, // the data's words, cut or reordered
        {QStringLiteral("Work later"), true},
        {QStringLiteral("E"), false}, // a space's initial
        {QStringLiteral("/home/me/Documents/orvanti-export.ics"), false},
        {QStringLiteral("https://orvanti.example"), false},
    };
    for (const auto& c : cases) {
        const QStringList unmarked = text_audit::unmarkedTexts({c.text}, data);
        EXPECT_EQ(!unmarked.isEmpty(), c.unmarked) << c.text.toStdString();
    }
    // A piece given whole explains a text where it shows in full, but lends its words to no other.
    const QStringList whole{QStringLiteral("Start Sleep")};
    EXPECT_TRUE(text_audit::unmarkedTexts({QStringLiteral("⟦Log⟧ Start Sleep")}, {}, whole).isEmpty());
    EXPECT_EQ(text_audit::unmarkedTexts({QStringLiteral("Sleep later")}, {}, whole).size(), 1);
    // A short piece of data inside a longer word does not cut that word.
    EXPECT_TRUE(text_audit::unmarkedTexts({QStringLiteral("Plumber, call")},
                                          {QStringLiteral("Call the plumber"), QStringLiteral("um")})
                    .isEmpty());
}

// A real window in the generated pseudo locale: the texts of the app's catalogue come out marked,
// the literal and the literal accessible name do not, and the audit names exactly those.
TEST(PseudoLocale, TheAuditFindsTheLiteralsOfAWindowAndNothingElse)
{
    QTranslator pseudo;
    ASSERT_TRUE(pseudo.load(QStringLiteral(ORVANTI_PSEUDO_QM)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo));
    // C++ texts of the app go through the same catalogue.
    EXPECT_EQ(TaskTexts::tr("Today"), QStringLiteral("⟦Today⟧"));

    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        Window {
            width: 300; height: 200; visible: true
            Column {
                Label { text: qsTranslate("AboutAppDialog", "Close") }
                Button { text: qsTranslate("GoalActions", "Restart"); Accessible.name: "Restart the timer" }
                Label { text: "Forgotten" }
                Label { text: "Buy milk" }
            }
        })");
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_TRUE(window);
    const QStringList texts = text_audit::shownTexts(*window);
    EXPECT_TRUE(texts.contains(QStringLiteral("⟦Close⟧"))) << texts.join(u'|').toStdString();
    const QStringList unmarked = text_audit::unmarkedTexts(texts, {QStringLiteral("Buy milk")});
    EXPECT_EQ(unmarked, (QStringList{QStringLiteral("Forgotten"), QStringLiteral("Restart the timer")}))
        << unmarked.join(u'|').toStdString();
    QCoreApplication::removeTranslator(&pseudo);
}

// English is the source language, but its plurals come from its catalogue: without it "%n time(s)"
// would read "1 time(s)". German comes with its own plurals, dates and decimal comma.
TEST(Translations, EnglishPluralsAndGermanTexts)
{
    const struct {
        int n;
        const char* english;
        const char* german;
    } cases[] = {{0, "0 times", "0 Mal"}, {1, "1 time", "1 Mal"}, {2, "2 times", "2 Mal"}};
    for (const auto& c : cases)
        EXPECT_EQ(GoalTexts::tr("%n time(s)", nullptr, c.n), QString::fromUtf8(c.english)) << c.n;
    EXPECT_EQ(ReminderTexts::tr("Overdue by %n day(s)", nullptr, 1), QStringLiteral("Overdue by 1 day"));
    EXPECT_EQ(ReminderTexts::tr("Overdue by %n day(s)", nullptr, 3), QStringLiteral("Overdue by 3 days"));
    EXPECT_EQ(localDate(QDate(2025, 3, 12), TaskTexts::tr("MMM d", "date format")), QStringLiteral("Mar 12"));

    QCoreApplication& app = *QCoreApplication::instance();
    ASSERT_EQ(installTranslations(app, {QStringLiteral("de-DE"), QStringLiteral("en")}),
              QStringLiteral("de"));
    for (const auto& c : cases)
        EXPECT_EQ(GoalTexts::tr("%n time(s)", nullptr, c.n), QString::fromUtf8(c.german)) << c.n;
    EXPECT_EQ(ReminderTexts::tr("Overdue by %n day(s)", nullptr, 3),
              QStringLiteral("Seit 3 Tagen überfällig"));
    EXPECT_EQ(localDate(QDate(2025, 3, 12), TaskTexts::tr("MMM d", "date format")),
              QStringLiteral("12. März"));
    EXPECT_EQ(TaskTexts::tr("Done"), QStringLiteral("Erledigt"));
    // Typed numbers: the German decimal comma as well as the point.
    EXPECT_EQ(readNumber(QStringLiteral("2,5")), 2.5);
    EXPECT_EQ(readNumber(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(readNumber(QStringLiteral("1.000,5")), std::nullopt);

    // Back to the English the other tests read.
    for (QTranslator* translator : app.findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
    qDeleteAll(app.findChildren<QTranslator*>());
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(installTranslations(app, {QStringLiteral("en")}), QStringLiteral("en"));
    EXPECT_EQ(GoalTexts::tr("%n time(s)", nullptr, 1), QStringLiteral("1 time"));
    EXPECT_EQ(readNumber(QStringLiteral("2,5")), std::nullopt);
}

} // namespace
