/*
 * Feeds raw typed text to parseSearchText and compares the two results it returns: a full-text
 * match expression and a separate code word. The fields prefix is the column filter carried by
 * each non-empty expression here. When the text reads as a code, an extra alternative on the code
 * column goes in front of it.
 */
#include "domain/search/search_query.h"

#include <gtest/gtest.h>

TEST(SearchQueryTest, TypedTextBecomesQuotedPrefixWordsAndCodes)
{
    const QString fields = QStringLiteral("{title label description entry comment} : ");
    struct Case {
        const char* text;
        QString match;
        QString codeWord;
    };
    // The code word is lower case, loses its separator and drops leading zeros: "HOME-007" gives
    // "home7", while the quoted words keep "HOME" and "007" as typed.
    const Case cases[] = {
        {"boil", fields + R"(("boil"*))", ""},
        {"  Boiler   SERVICE ", fields + R"(("Boiler"* "SERVICE"*))", ""},
        // Query syntax is no word character: it separates words and goes no further.
        {R"("boiler" NEAR(x y) -z * AND {code}: ^w)",
         fields + R"(("boiler"* "NEAR"* "x"* "y"* "z"* "AND"* "code"* "w"*))", ""},
        {"l'été", fields + R"(("l"* "été"*))", ""},
        {"🔥🔥", "", ""},
        {"", "", ""},
        {"HOME-12", R"(({code} : "home12") OR ()" + fields + R"(("HOME"* "12"*)))", "home12"},
        {"home 12", R"(({code} : "home12") OR ()" + fields + R"(("home"* "12"*)))", "home12"},
        {"Home12", R"(({code} : "home12") OR ()" + fields + R"(("Home12"*)))", "home12"},
        {"HOME-007", R"(({code} : "home7") OR ()" + fields + R"(("HOME"* "007"*)))", "home7"},
        {"home007", R"(({code} : "home7") OR ()" + fields + R"(("home007"*)))", "home7"},
        // Not a code: too short a space code, words after the number.
        {"ab-12", fields + R"(("ab"* "12"*))", ""},
        {"home 12 x", fields + R"(("home"* "12"* "x"*))", ""},
    };
    for (const Case& c : cases) {
        const SearchQueryText query = parseSearchText(QString::fromUtf8(c.text));
        EXPECT_EQ(query.match, c.match) << c.text;
        EXPECT_EQ(query.codeWord, c.codeWord) << c.text;
    }
}

TEST(SearchQueryTest, LongInputIsCutToTwelveWordsOfSixtyFourCharacters)
{
    const QString longWord(100, u'a');
    // Twenty words of 100 characters exceed both limits. The size is asserted first because
    // first() needs a non-empty list.
    const SearchQueryText query = parseSearchText((longWord + u' ').repeated(20));
    ASSERT_EQ(query.words.size(), kMaxSearchWords);
    EXPECT_EQ(query.words.first(), QString(kMaxSearchWordLength, u'a'));
}
