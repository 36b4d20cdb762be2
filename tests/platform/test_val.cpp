/*
 * Runs a table of texts through Val and compares the numbers it returns.
 */
#include "platform/db/val.h"

#include <gtest/gtest.h>

namespace {

// Every caller reads numbers as Jet's Val does.
TEST(Val, LetturaComeJet)
{
    // Inner spaces are skipped, so "1 2" gives 12; reading stops where the number ends, so "2,5"
    // gives 2.
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {
        {"1 2", 12},
        {"&H10", 16},
        {"&o17", 15},
        {"1e3", 1000},
        {"  -3.5kg", -3.5},
        {"2,5", 2},
        {"abc", 0},
        {"", 0},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"1e", 1},
        {"+7", 7},
        {"1D2", 100},
        {"0012", 12},
    };
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(platform::db::Val(QString::fromLatin1(c.testo)), c.atteso) << c.testo;
}

} // namespace
