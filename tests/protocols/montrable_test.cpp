#include "protocols/montrable.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocoles;

// What a peer writes is shown in a terminal: its escape sequences must not reach it.
TEST(Montrable, LeTexteDuPairSeMontreSansCaracteresDeControle) {
    const struct {
        std::string texte;
        const char* montre;
    } cas[] = {
        {"\x1b[31mrouge\x1b[0m", "?[31mrouge?[0m"},
        {"\x1b]0;titre\x07", "?]0;titre?"},
        {std::string("a\0b\r\n\x7f", 6), "a?b???"},
        {"caf\xc3\xa9 \x9b", "caf?? ?"},
        {"bonne partie ~", "bonne partie ~"},
    };
    for (const auto& [texte, montre] : cas) {
        SCOPED_TRACE(montre);
        EXPECT_EQ(TexteMontrable(texte), montre);
    }
}

} // namespace
