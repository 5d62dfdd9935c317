#pragma once

#include "foundation/errors.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A text that must fail to read, with the message it must fail with: the whole message when `exact`,
// otherwise a part of it (the key at fault).
struct FormatFailureCase {
    const char* json;
    const char* message;
    bool exact;
};

template <class Read> void expectFormatFailures(const std::vector<FormatFailureCase>& cases, Read read)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)read(QString::fromUtf8(c.json));
            ADD_FAILURE() << "read without error";
        } catch (const FormatError& e) {
            if (c.exact)
                EXPECT_EQ(e.message().toStdString(), c.message);
            else
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }
}
