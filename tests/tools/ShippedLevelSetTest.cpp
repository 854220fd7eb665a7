/*
 * Holds the shipped level sources to the standard of a finished set: no errors or warnings, a
 * stored solution in each level, and enough levels in each list. The classic list must also grow
 * harder along its length, with special levels spread evenly. The tests work on one shared
 * validation report.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/levels/LevelSet.h"

namespace {

using namespace Ostrel::Tools;

// Validated once on first use. The report is static, so the pointers into it that the classic test
// collects stay valid.
const SetReport& Shipped() {
    static const SetReport report =
        LevelSet::Validate(std::filesystem::path(OSTREL_ASSETS_DIR) / "levelsrc", OSTREL_ASSETS_DIR);
    return report;
}

TEST(ShippedLevelSet, EverySourceValidatesWithoutWarnings) {
    for (const auto& i : Shipped().issues)
        ADD_FAILURE() << i.where << ": " << (i.issue.IsError() ? "error " : "warning ") << i.issue.code
                      << ": " << i.issue.message;
    for (const auto& l : Shipped().levels) EXPECT_TRUE(l.source.solution) << l.path;
}

TEST(ShippedLevelSet, ClassicListRisesFromAboutThreeToAboutFortyEdgesWithSpecialsAndHandDrawnFigures) {
    std::vector<const SetLevel*> classic;
    for (const auto& l : Shipped().levels)
        if (l.list == "classic") classic.push_back(&l);
    // Stops the test here when the list is short, because the code below divides by its size and
    // reads its first and last entries.
    ASSERT_GE(classic.size(), 300u);
    int special = 0, hand = 0;
    for (const auto* l : classic) {
        special += l->source.special;
        hand += l->source.handDrawn;
    }
    EXPECT_GE(hand, 40);
    // For 300 levels this allows 24 to 36 specials.
    EXPECT_NEAR(static_cast<double>(special) / classic.size(), 0.1, 0.02);
    // Specials stay spread over the whole list, not bunched among the small early figures.
    size_t lastSpecial = 0;
    // Positions count from 1, and the loop takes one step past the end so that the stretch after
    // the last special is measured too. Specials at positions 10 and 40 are 30 apart and pass; 10
    // and 41 would fail.
    for (size_t i = 0; i <= classic.size(); ++i) {
        if (i < classic.size() && !classic[i]->source.special) continue;
        EXPECT_LE(i + 1 - lastSpecial, 30u)
            << "no special level between positions " << lastSpecial << " and " << i + 1;
        lastSpecial = i + 1;
    }
    EXPECT_LE(classic.front()->source.edges.size(), 4u);
    EXPECT_GE(classic.back()->source.edges.size(), 36u);
    // Each run of ten starts at least as hard as the run before it started.
    for (size_t run = LevelSet::kRun; run < classic.size(); run += LevelSet::kRun)
        EXPECT_GE(classic[run]->source.edges.size(), classic[run - LevelSet::kRun]->source.edges.size())
            << run;
}

TEST(ShippedLevelSet, ChallengeListTutorialAndGuideArePresent) {
    EXPECT_GE(Shipped().Count("challenge"), 60);
    EXPECT_EQ(Shipped().Count("tutorial"), 1);
    EXPECT_EQ(Shipped().Count("guide"), 1);
}

}  // namespace
