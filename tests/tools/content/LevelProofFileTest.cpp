/*
 * Checks the text form of level proofs: written proofs read back equal, and a malformed line is
 * refused with its number.
 */
#include <gtest/gtest.h>

#include "tools/content/_LevelProofFile.h"

TEST(LevelProofFileTest, RoundTripKeepsEveryEntryInOrder) {
    // The empty middle proof must survive as an entry, or later proofs would shift to the wrong
    // level.
    const _LevelProofFile::Proofs proofs = {{{0, 2}, {1, 2}, {10, 3}}, {}, {{4, 0}}};
    std::string error;
    const auto parsed = _LevelProofFile::Parse(_LevelProofFile::Write(proofs), error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(*parsed, proofs);
}

TEST(LevelProofFileTest, RejectsMalformedLinesNamingTheLine) {
    for (const char* text : {"0-1 2\n", "0-1  2-3\n", "-1-2\n", "0-x\n", "0-1 \n", "0_1\n"}) {
        std::string error;
        // A good line goes first, so the reported number must be 2, counted from 1.
        EXPECT_FALSE(_LevelProofFile::Parse(std::string("0-1\n") + text, error)) << text;
        EXPECT_EQ(error, "line 2 is not a list of from-to moves") << text;
    }
}
