/*
 * Checks the validator's rules by damaging a good figure in one way at a time and looking for the
 * matching issue code. Faults that make a level unusable must come back as errors, and figures
 * that are merely poor as warnings. The last tests cover rules that depend on more than the
 * source's fields: sprites on disk, the distance between parallel curves, and which edge the
 * challenge draw field would follow from a point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/tools/LevelFixtures.h"
#include "tools/levels/LevelSolver.h"
#include "tools/levels/LevelValidator.h"

namespace {

using namespace Ostrel::Tools;

// Picks either the errors or the warnings, so a test also fails when a code is reported with the
// wrong severity.
std::vector<std::string> Codes(const std::vector<ValidationIssue>& issues, bool errors) {
    std::vector<std::string> codes;
    for (const auto& i : issues)
        if (i.IsError() == errors) codes.push_back(i.code);
    return codes;
}

bool Has(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TEST(LevelValidator, AGoodFigureHasNoIssues) {
    const auto issues = LevelValidator::Validate(LevelFixtures::House());
    // The streamed text is evaluated only when the check fails, and then the list has a front
    // element to show.
    EXPECT_TRUE(issues.empty()) << issues.front().code << ": " << issues.front().message;
}

// One damaged figure may break several rules, so a case asks only that its own code is among the
// errors. The four solution cases repeat an edge in place of the last, swap the first two, leave
// one out, and start at point 7 of a figure with five points.
TEST(LevelValidator, EachFaultIsAnError) {
    struct Case {
        const char* code;
        std::function<void(LevelSource&)> spoil;
    } cases[] = {
        {"self-loop",
         [](LevelSource& s) {
             s.edges.push_back({2, 2, {{2.2f, 1.6f}}});
         }},
        {"edge-end",
         [](LevelSource& s) {
             // The house has points 0 to 4, so index 9 names nothing.
             s.edges.push_back({2, 9, {}});
         }},
        {"isolated-point",
         [](LevelSource& s) {
             s.points.push_back({{2.2f, 3.0f}});
         }},
        {"duplicate-point", [](LevelSource& s) { s.points.push_back(s.points[0]); }},
        {"not-connected",
         [](LevelSource& s) {
             // The new points 5 and 6 are joined twice, giving each an even count of two edges. No
             // odd point is added, so the break between the parts is what remains wrong.
             s.points.push_back({{-2.2f, 3.0f}});
             s.points.push_back({{-0.8f, 3.0f}});
             s.edges.push_back({5, 6, {{-1.5f, 3.2f}}});
             s.edges.push_back({6, 5, {{-1.5f, 2.4f}}});
             s.solution.reset();
         }},
        {"odd-points",
         [](LevelSource& s) {
             // The new point 5 gets a single edge and point 3 gains one, which makes both odd on
             // top of the two odd points the house already has. A single stroke allows two at
             // most.
             s.points.push_back({{-1.0f, 2.0f}});
             s.edges.push_back({3, 5, {}});
         }},
        {"solution", [](LevelSource& s) { s.solution->edges.back() = 0; }},
        {"solution", [](LevelSource& s) { std::swap(s.solution->edges[0], s.solution->edges[1]); }},
        {"solution", [](LevelSource& s) { s.solution->edges.pop_back(); }},
        {"solution", [](LevelSource& s) { s.solution->start = 7; }},
        {"undotted-point", [](LevelSource& s) { s.challenge = true; }},
        {"challenge-kind",
         [](LevelSource& s) {
             s.challenge = true;
             s.kind = LevelKind::Guide;
         }},
        {"special-picture",
         [](LevelSource& s) {
             // A special level needs the completed picture as well, and only the first one is set
             // here.
             s.special = true;
             s.picture = "sprites/levels/house";
         }},
        {"sprite-path", [](LevelSource& s) { s.picture = "../../home/picture"; }},
        {"sprite-path", [](LevelSource& s) { s.completePicture = "/tmp/done"; }},
        {"outside-frame", [](LevelSource& s) { s.points[4].position.y = 3.4f; }},
        {"outside-frame",
         [](LevelSource& s) {
             // Both end points stay where they were; the curve passes through its via point, so an
             // edge can leave the frame by itself.
             s.edges[4].via = {{-1.0f, 3.3f}};
         }},
        {"points-too-close",
         [](LevelSource& s) {
             // The same move triggers this case and the next: one rule measures the gap between
             // points, the other the length of the edge joining them.
             s.points[4].position = {1.5f, 0.9f};
         }},
        {"edge-too-short",
         [](LevelSource& s) {
             s.points[4].position = {1.5f, 0.9f};
         }},
        {"edges-too-close",
         [](LevelSource& s) {
             // Two extra edges between points 0 and 1 raise both counts by two, so the figure can
             // still be drawn in one stroke and only the spacing is at fault. The stored solution
             // goes because it does not cover them.
             s.edges.push_back({0, 1, {{0.0f, -2.2f}}});
             s.edges.push_back({1, 0, {{0.0f, -3.0f}}});
             s.solution.reset();
         }},
        {"line-width", [](LevelSource& s) { s.lineWidth = 0; }},
        {"color",
         [](LevelSource& s) {
             s.kind = LevelKind::Tutorial;
             s.matchingColor = "blue";
             // A tutorial has a smaller frame than the house, so the figure is shrunk to fit; the
             // roof at 2.8 comes down to 1.68.
             for (auto& p : s.points) p.position = p.position * 0.6f;
         }},
        {"art-fill",
         [](LevelSource& s) {
             // Two corners enclose no area, while the colour here is well formed. The next case
             // reverses this, with three corners and a colour name in place of a hex value.
             s.fills = {{"#ffffff", {0, 4}}};
         }},
        {"art-fill",
         [](LevelSource& s) {
             s.fills = {{"white", {0, 1, 2}}};
         }},
    };
    for (const auto& c : cases) {
        LevelSource s = LevelFixtures::House();
        c.spoil(s);
        const auto issues = LevelValidator::Validate(s);
        EXPECT_TRUE(LevelValidator::HasErrors(issues)) << c.code;
        EXPECT_TRUE(Has(Codes(issues, true), c.code)) << c.code;
    }
}

TEST(LevelValidator, PoorButPlayableFiguresOnlyWarn) {
    struct Case {
        const char* code;
        std::function<void(LevelSource&)> spoil;
    } cases[] = {
        {"no-solution", [](LevelSource& s) { s.solution.reset(); }},
        {"dot-on-classic", [](LevelSource& s) { s.points[0].dot = true; }},
        {"sharp-bend",
         [](LevelSource& s) {
             // The curve drops from 0.2 to -1.8 and climbs back to -0.3 on the same x, so it
             // reverses fully at the middle via point.
             s.edges[1].via = {{1.8f, 0.2f}, {1.8f, -1.8f}, {1.8f, -0.3f}};
         }},
        {"point-on-edge",
         [](LevelSource& s) {
             // A box with a point just under its lid, joined to the bottom corners.
             s.points = {{{-2.4f, -1}}, {{2.4f, -1}}, {{2.4f, 1}}, {{-2.4f, 1}}, {{0, 0.75f}}};
             // Point 4 lies 0.25 below the lid without being joined to it. Corners 0 and 1 have
             // three edges and the other points two, so a stroke from 0 to 1 exists.
             s.edges = {{0, 1, {}}, {1, 2, {}}, {2, 3, {}}, {3, 0, {}}, {0, 4, {}}, {4, 1, {}}};
             // The house's stroke would not fit these edges and would add a solution error, so the
             // new figure is solved afresh.
             s.solution = LevelSolver::Solve(s);
         }},
        {"small-figure",
         [](LevelSource& s) {
             for (auto& p : s.points) p.position = p.position * 0.3f;
         }},
    };
    for (const auto& c : cases) {
        LevelSource s = LevelFixtures::House();
        c.spoil(s);
        const auto issues = LevelValidator::Validate(s);
        EXPECT_TRUE(Has(Codes(issues, false), c.code)) << c.code;
        // Shrinking to 0.3 also pulls points and edges together, the wall from -2.4 to 0.6 falling
        // from 3 to 0.9, so this case may bring errors along with its warning.
        if (std::string(c.code) != "small-figure") {
            EXPECT_FALSE(LevelValidator::HasErrors(issues)) << c.code;
        }
    }
}

TEST(LevelValidator, SpritesMustExistWhenAnAssetsFolderIsGiven) {
    LevelSource s = LevelFixtures::House();
    s.special = true;
    s.picture = "sprites/levels/no-such-picture";
    s.completePicture = "sprites/levels/no-such-picture_done";
    // Without an assets folder the sprite paths are not looked up on disk, so the same source
    // passes.
    EXPECT_FALSE(LevelValidator::HasErrors(LevelValidator::Validate(s)));
    ValidationOptions options;
    options.assetsRoot = OSTREL_ASSETS_DIR;
    EXPECT_TRUE(Has(Codes(LevelValidator::Validate(s, options), true), "missing-sprite"));
}

TEST(LevelValidator, ParallelEdgesAreComparedHalfWayAlong) {
    // A lens between two points: wide enough to pick either side, then too thin.
    LevelSource s;
    s.points = {{{-1.0f, 0}}, {{1.0f, 0}}};
    s.edges = {{0, 1, {{0, 0.6f}}}, {1, 0, {{0, -0.6f}}}};
    // The stroke runs out along edge 0 and back along edge 1.
    s.solution = SourceSolution{0, {0, 1}};
    EXPECT_FALSE(LevelValidator::HasErrors(LevelValidator::Validate(s)));
    // Half way along, the gap falls from 0.6 + 0.6 = 1.2 to 0.15 + 0.1 = 0.25. At the shared ends
    // it is zero in both figures, so distances measured there would say nothing.
    s.edges[0].via[0].y = 0.15f;
    s.edges[1].via[0].y = -0.1f;
    EXPECT_TRUE(Has(Codes(LevelValidator::Validate(s), true), "edges-too-close"));
}

// Two squares meeting at point 0; edge 0, the right square's floor, may bow up towards edge 3,
// the square's side, so that a finger leaving point 0 along it lies nearer the side's chord.
LevelSource FigureEight(bool bowed, SourceSolution solution) {
    LevelSource s;
    s.challenge = true;
    // Each point is dotted because a challenge figure with an undotted point is an error of its
    // own.
    s.points = {{{0, 0}, true},  {{2, 0}, true},   {{2, 2}, true}, {{0, 2}, true},
                {{-2, 0}, true}, {{-2, -2}, true}, {{0, -2}, true}};
    s.edges = {{0, 1, {}}, {1, 2, {}}, {2, 3, {}}, {3, 0, {}},
               {0, 4, {}}, {4, 5, {}}, {5, 6, {}}, {6, 0, {}}};
    // The curve leaves point 0 towards (1, 1.15), about 49 degrees above the floor. That is nearer
    // the upright chord of edge 3 than the flat chord of edge 0.
    if (bowed) s.edges[0].via = {{1, 1.15f}};
    s.solution = solution;
    return s;
}

// The bow matters from either end: out of point 1 the curve also rises steeply, towards the chord
// of edge 1. In the third case edge 0 comes last in its square, when edges 1 and 3 are already
// drawn and can no longer draw the finger away.
TEST(LevelValidator, ChallengeSolutionMustBeTheEdgesTheChordRankingFollows) {
    // The left square is walked first, so point 0 is reached again and left along edge 0 as the
    // fifth step, with edge 3 still undrawn.
    const SourceSolution leftFirst{0, {4, 5, 6, 7, 0, 1, 2, 3}};
    struct Case {
        const char* what;
        LevelSource source;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {"bowed edge left from a reached point", FigureEight(true, leftFirst),
         "step 5 of the solution leaves point 0 along edge 0, but the challenge draw field follows edge 3"},
        {"bowed edge walked from its far end", FigureEight(true, {1, {0, 4, 5, 6, 7, 3, 2, 1}}),
         "step 1 of the solution leaves point 1 along edge 0, but the challenge draw field follows edge 1"},
        {"bowed edge drawn when its neighbours are finished",
         FigureEight(true, {0, {3, 2, 1, 0, 4, 5, 6, 7}}), nullptr},
        {"straight edges", FigureEight(false, leftFirst), nullptr},
    };
    for (const auto& c : cases) {
        const auto issues = LevelValidator::Validate(c.source);
        const auto chord = std::find_if(issues.begin(), issues.end(),
                                        [](const ValidationIssue& i) { return i.code == "challenge-chord"; });
        if (!c.refusal) {
            // An accepted figure must be free of all errors, not just of the chord one.
            EXPECT_FALSE(LevelValidator::HasErrors(issues)) << c.what;
            continue;
        }
        ASSERT_NE(chord, issues.end()) << c.what;
        EXPECT_TRUE(chord->IsError()) << c.what;
        EXPECT_NE(chord->message.find(c.refusal), std::string::npos) << c.what << ": " << chord->message;
    }

    // The bow and the stroke of the first refused case are kept; only the challenge flag and the
    // dots are taken away.
    LevelSource classic = FigureEight(true, leftFirst);
    classic.challenge = false;
    for (auto& p : classic.points) p.dot = false;
    EXPECT_FALSE(LevelValidator::HasErrors(LevelValidator::Validate(classic)))
        << "the classic draw field follows the curve";
}

}  // namespace
