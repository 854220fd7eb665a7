/*
 * Drives a label that counts from the number it shows to a target, and checks its start value, its
 * steps and its end. StartRunning reads the label's text and sets deltaNumber, the signed rate in
 * units a second; frames then move the number until deltaNumber falls back to 0, which marks the
 * end. Make builds the label and Run records what it shows on the way.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/widgets/UpdatingLabel.h"
#include "tests/support/WorldFixture.h"

namespace {

class UpdatingLabelTest : public Testing::WorldFixture {
protected:
    // The label gets its text first, as a run later takes its start value from it.
    UpdatingLabel* Make(const std::string& shown) {
        Engine::World::ConstructionScope scope;
        Engine::Label* label = Engine::UI::NewLabel("Coins", nullptr, {300, 80}, shown);
        return label->gameObject()->AddComponent<UpdatingLabel>();
    }
    // The texts the label showed, the first one included, until it stopped or `seconds` ran out.
    std::vector<std::string> Run(UpdatingLabel* u, float seconds) {
        std::vector<std::string> shown{u->label->text()};
        // The time limit keeps a counter that never stops from hanging the test.
        for (int f = 0; f < static_cast<int>(seconds / kDelta) && u->deltaNumber != 0; ++f) {
            Frames(1);
            if (shown.back() != u->label->text()) shown.push_back(u->label->text());
        }
        return shown;
    }
};

TEST_F(UpdatingLabelTest, CountsUpInStepsOfElapsedTimesRateAndEndsOnTheTarget) {
    UpdatingLabel* u = Make("0");
    u->StartRunning(100, 1.0f);
    EXPECT_EQ(u->deltaNumber, 100);
    std::vector<std::string> shown = Run(u, 2);
    EXPECT_EQ(shown.back(), "100");
    EXPECT_EQ(u->deltaNumber, 0);
    // Two headless frames make one 0.022 s step: (int)(0.022 x 100) = 2 units each, the last cut.
    for (size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i], std::to_string(2 * i));
}

TEST_F(UpdatingLabelTest, CountsDownByOneWhenTheRateRoundsToNothing) {
    UpdatingLabel* u = Make("5");
    u->StartRunning(3, 1.0f);
    // 3 - 5 = -2 over one second. A step would be (int)(0.022 x 2) = 0, so the counter moves by
    // the minimum of one unit and still arrives.
    EXPECT_EQ(u->deltaNumber, -2);
    EXPECT_EQ(Run(u, 1), (std::vector<std::string>{"5", "4", "3"}));
}

TEST_F(UpdatingLabelTest, StartsFromTheNumberTheLabelShows) {
    struct Case {
        const char* shown;
        std::int64_t start;
    };
    // A dot groups thousands, so 1.250 is 1250. K and M multiply a whole number; text that fits
    // neither form, such as 1.5K, starts from 0 without an exception.
    const Case cases[] = {{"1.250", 1250}, {"3K", 3000}, {"2M", 2'000'000}, {"", 0}, {"abc", 0}, {"1.5K", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        UpdatingLabel* u = Make(c.shown);
        u->StartRunning(10'000, 1.0f);
        EXPECT_EQ(u->curent, c.start);
    }
}

TEST_F(UpdatingLabelTest, AShortNumberThatIsNoNumberRaisesAFormatError) {
    // The K selects the short form, and then the rest must be a number; without the K, plain
    // letters would just count as 0.
    EXPECT_THROW(Make("xK")->StartRunning(10, 1.0f), std::invalid_argument);
    // The suffix form takes only plain whole numbers.
    EXPECT_THROW(Make("1.250$")->StartRunning(10, 1.0f, "$"), std::invalid_argument);
    UpdatingLabel* u = Make("12$");
    // The suffix is removed before 12 is read and added again to each text shown.
    u->StartRunning(20, 1.0f, "$");
    EXPECT_EQ(u->curent, 12);
    Run(u, 1);
    EXPECT_EQ(u->label->text(), "20$");
}

TEST_F(UpdatingLabelTest, NoDurationJumpsToTheTargetAndAHugeGapCountsAtTheHighestRate) {
    UpdatingLabel* u = Make("7");
    // With no duration there is no rate to compute, so the target is shown within the call and
    // later frames leave it alone.
    u->StartRunning(500, 0.0f);
    EXPECT_EQ(u->deltaNumber, 0);
    EXPECT_EQ(u->label->text(), "500");
    Frames(3);
    EXPECT_EQ(u->label->text(), "500");

    UpdatingLabel* formatted = Make("");
    // The formatter gets the bare number, and the suffix follows its result.
    formatted->StartRunning(40, 0.0f, " coins", [](std::int64_t v) { return "#" + std::to_string(v); });
    EXPECT_EQ(formatted->label->text(), "#40 coins");

    UpdatingLabel* big = Make("0");
    big->StartRunning(10'000'000'000LL, 1.0f);
    // The gap of ten thousand million a second does not fit an int, so the rate is capped at
    // 2147483647. The count then takes about 4.7 s instead of 1, which is why it is given 8.
    EXPECT_EQ(big->deltaNumber, INT_MAX);
    Run(big, 8);
    EXPECT_EQ(big->curent, 10'000'000'000LL);
    EXPECT_EQ(big->deltaNumber, 0);
}

}  // namespace
