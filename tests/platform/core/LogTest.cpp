#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {
// Keeps every piece handed to the stream buffer, as the writes it would make.
class PieceBuffer : public std::streambuf {
public:
    std::vector<std::string> pieces;

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pieces.emplace_back(text, static_cast<size_t>(count));
        return count;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) pieces.emplace_back(1, traits_type::to_char_type(c));
        return c;
    }
};
}  // namespace

// Standard error is shared with other processes: a line split from its end runs into theirs.
TEST(LogTest, EachLineReachesStandardErrorWithItsEndInOneWrite) {
    PieceBuffer buffer;
    std::streambuf* previous = std::cerr.rdbuf(&buffer);
    platform::Log::SetEchoToStderr(true);
    platform::Log::Error("file: savefile.json is read in part; a copy is kept as savefile.json.corrupt-1");
    platform::Log::Error("save: the next line");
    std::cerr.rdbuf(previous);

    ASSERT_EQ(buffer.pieces.size(), 2u);
    EXPECT_EQ(buffer.pieces[0], "[error] file: savefile.json is read in part; a copy is kept as savefile.json.corrupt-1\n");
    EXPECT_EQ(buffer.pieces[1], "[error] save: the next line\n");
}
