/*
 * Runs the level figure generator with fixed seeds and checks each result against its request. A
 * request holds a family, an edge count and a seed; Generate() returns either a figure or nothing,
 * with the reason in the error text, so a result is tested before it is read.
 */
#include <gtest/gtest.h>

#include "tools/levels/FigureGenerator.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/LevelValidator.h"

namespace {

using namespace Ostrel::Tools;

TEST(FigureGenerator, EveryFamilyMakesCleanFiguresOfTheAskedSize) {
    for (const auto& family : FigureGenerator::Families()) {
        for (int edges : {6, 15, 28}) {
            GenerateRequest req;
            req.family = family;
            req.edges = edges;
            req.seed = 7;
            std::string error;
            auto s = FigureGenerator::Generate(req, error);
            ASSERT_TRUE(s) << family << " " << edges << ": " << error;
            // The count must be met exactly; a figure a few edges short fails even if the
            // validator accepts it.
            EXPECT_EQ(static_cast<int>(s->edges.size()), edges) << family;
            EXPECT_TRUE(s->solution) << family;
            EXPECT_TRUE(LevelValidator::Validate(*s).empty()) << family << " " << edges;
        }
    }
}

// Seed 3 used twice must give the same source text, and changing nothing but the seed to 4 must
// give another figure key.
TEST(FigureGenerator, SameRequestSameFigureAndSeedsDiffer) {
    GenerateRequest req;
    req.family = "mirror";
    req.edges = 12;
    req.seed = 3;
    std::string error;
    auto a = FigureGenerator::Generate(req, error), b = FigureGenerator::Generate(req, error);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(LevelSourceText(*a), LevelSourceText(*b));
    req.seed = 4;
    auto c = FigureGenerator::Generate(req, error);
    ASSERT_TRUE(c);
    EXPECT_NE(LevelSet::FigureKey(*a), LevelSet::FigureKey(*c));
}

TEST(FigureGenerator, ChallengeFiguresDotEveryPoint) {
    GenerateRequest req;
    req.family = "rings";
    req.edges = 10;
    req.challenge = true;
    std::string error;
    auto s = FigureGenerator::Generate(req, error);
    ASSERT_TRUE(s) << error;
    EXPECT_TRUE(s->challenge);
    for (const auto& p : s->points) EXPECT_TRUE(p.dot);
}

TEST(FigureGenerator, RefusesUnknownFamiliesAndSizes) {
    std::string error;
    GenerateRequest req;
    req.family = "spiral";
    EXPECT_FALSE(FigureGenerator::Generate(req, error));
    // The message has to name the unknown family.
    EXPECT_NE(error.find("spiral"), std::string::npos);
    req.family = "lattice";
    req.edges = 500;
    EXPECT_FALSE(FigureGenerator::Generate(req, error));
}

}  // namespace
