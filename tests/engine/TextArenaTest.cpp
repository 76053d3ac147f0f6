#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextArena.h"

namespace zelvora {
namespace {

// Texts of every size class come back whole from their places, also those around a text
// longer than a chunk and those that start a new chunk.
TEST(TextArena, EveryTextComesBackFromItsPlace) {
    TextArena arena;
    std::vector<std::string> texts;
    for (const std::size_t length : {0, 1, 127, 128, 16383, 16384, 300000, 2500000, 5, 1 << 20})
        texts.push_back(std::string(length, static_cast<char>('a' + texts.size())));
    for (int i = 0; i < 2000; ++i) texts.push_back("call" + std::to_string(i));
    std::vector<TextArena::Ref> refs;
    for (const std::string& text : texts) refs.push_back(arena.Add(text));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(arena.View(refs[i]), texts[i]);
    }
}

TEST(TextArena, ACapIsAnErrorNeverACutText) {
    TextArena arena(3 << 20);
    const std::string big(std::size_t{3} << 20, 'x');  // four chunks with its length
    EXPECT_THROW(arena.Add(big), TalliesFullError);
    const TextArena::Ref fits = arena.Add(std::string((1 << 20) + 10, 'y'));  // two chunks
    const std::string small(600000, 'z');
    const TextArena::Ref last = arena.Add(small);  // the third and last chunk
    EXPECT_THROW(arena.Add(small), TalliesFullError);
    EXPECT_EQ(arena.View(fits), std::string((1 << 20) + 10, 'y'));
    EXPECT_EQ(arena.View(last), small);

    arena.Clear();
    EXPECT_EQ(arena.View(arena.Add(small)), small);  // the cap holds after a clear, not less
    EXPECT_EQ(arena.View(arena.Add(std::string((1 << 20) + 10, 'y'))).size(), (1u << 20) + 10);
    EXPECT_THROW(arena.Add(small), TalliesFullError);
}

}  // namespace
}  // namespace zelvora
