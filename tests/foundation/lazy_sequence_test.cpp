/*
 * Measures how far a sequence reads ahead by counting pulls in an integer shared between the test
 * and the generator. The operators under test wrap an endless source, so the takes only return
 * because pulling stops early. Endings and copies are checked through the position each sequence
 * holds.
 */
#include "foundation/lazy_sequence.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The natural numbers, counting how many were pulled.
LazySequence<int> naturals(const std::shared_ptr<int>& pulls)
{
    return LazySequence<int>([pulls, n = 0]() mutable -> std::optional<int> {
        ++*pulls;
        return n++;
    });
}

TEST(LazySequenceTest, AnEndlessSourceCostsOnlyWhatIsPulled)
{
    auto pulls = std::make_shared<int>(0);
    auto squares = naturals(pulls).map([](int n) { return n * n; });
    EXPECT_EQ(*pulls, 0) << "building a sequence computes nothing";
    EXPECT_EQ(squares.take(4), (QList<int>{0, 1, 4, 9}));
    EXPECT_EQ(*pulls, 4);

    *pulls = 0;
    auto evens = naturals(pulls).filter([](int n) { return n % 2 == 0; });
    EXPECT_EQ(evens.take(3), (QList<int>{0, 2, 4}));
    // The values 0, 1, 2, 3 and 4 are pulled: the third even number is the fifth value, and 5 is
    // never asked for.
    EXPECT_EQ(*pulls, 5) << "filter pulls only as far as the next kept value";
}

TEST(LazySequenceTest, EndsStayEndedAndCopiesAdvanceIndependently)
{
    auto pulls = std::make_shared<int>(0);
    auto small = naturals(pulls).takeWhile([](int n) { return n < 3; });
    EXPECT_EQ(small.take(10), (QList<int>{0, 1, 2}));
    const int pulledAtEnd = *pulls;
    EXPECT_FALSE(small.next().has_value());
    EXPECT_EQ(*pulls, pulledAtEnd) << "an exhausted sequence never pulls its source again";

    auto listed = LazySequence<QString>::of({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(listed.next(), QStringLiteral("a"));
    // Copied after "a" was consumed, so both stand at "b"; draining the copy must leave the other
    // there.
    auto copy = listed;
    EXPECT_EQ(copy.take(5), (QList<QString>{QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(listed.next(), QStringLiteral("b"));
    EXPECT_TRUE(LazySequence<int>::empty().take(3).isEmpty());
}

} // namespace
