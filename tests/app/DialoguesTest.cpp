/*
 * Tests the prompt logic of Dialogues through DialoguesScriptes, which answers from a queue
 * (saisies) and records prompts (invites) and messages. SaisieEntier re-asks after each refusal
 * and reports a typing error. Cancelling gives nothing, having no answer gives the proposal
 * clamped into range, and EntierDe parses a whole int.
 */
#include "model/Dialogues.h"
#include "model/Textes.h"

#include <gtest/gtest.h>

namespace plio {
namespace {

TEST(SaisieEntier, RefusesNonNumbersAndAsksAgain)
{
    // The messages are compared in English. French is loaded again at the end so later tests find
    // the default language.
    ChargeTextes("anglais");
    DialoguesScriptes d;
    // "trois" and "3.5" are each refused with one message, and " 12 " is accepted once its spaces
    // are trimmed. That makes three prompts.
    d.saisies = { "trois", "3.5", " 12 " };
    EXPECT_EQ(d.SaisieEntier("Number of tables", "How many?", 4, 0, 499), 12);
    EXPECT_EQ(d.invites.size(), 3u);
    EXPECT_EQ(
        d.messages, (std::vector<std::string> { "Typographical error", "Typographical error" }));
    ChargeTextes("french");
}

TEST(SaisieEntier, CancelGivesNothingAndNoAnswerGivesTheProposal)
{
    DialoguesScriptes d;
    d.saisies = { std::nullopt };
    EXPECT_EQ(d.SaisieEntier("t", "i", 4, 0, 10), std::nullopt);
    // The queue is empty after the cancel, so no answer comes and the proposal -7, already inside
    // -10..10, is returned.
    EXPECT_EQ(d.SaisieEntier("t", "i", -7, -10, 10), -7);
    EXPECT_TRUE(d.messages.empty());
}

TEST(SaisieEntier, ANumberOutOfItsRangeIsAskedAgain)
{
    ChargeTextes("anglais");
    DialoguesScriptes d;
    // 2000000000 fits in an int but is above 499, and -1 is below 0, so each costs one message.
    d.saisies = { "2000000000", "-1", "499" };
    EXPECT_EQ(d.SaisieEntier("Number of tables", "How many?", 4, 0, 499), 499);
    EXPECT_EQ(d.messages.size(), 2u);
    // A proposal out of the range is brought into it.
    EXPECT_EQ(d.SaisieEntier("t", "i", 2147483647, 1, 10000), 10000);
    ChargeTextes("french");
}

TEST(EntierDe, AcceptsWholeNumbersOnly)
{
    EXPECT_EQ(Dialogues::EntierDe("-3"), -3);
    EXPECT_EQ(Dialogues::EntierDe("  42"), 42);
    // "99999999999" is too large for an int, so it is refused like the malformed strings.
    for (const char* faux : { "", " ", "4x", "x4", "1 2", "99999999999" })
        EXPECT_EQ(Dialogues::EntierDe(faux), std::nullopt) << faux;
}

} // namespace
} // namespace plio
