/*
 * Checks the JSON form of a level source in both directions: writing a source and reading it back,
 * reading the alternative object spellings, and refusing malformed input. The reader returns an
 * empty result and adds messages to the caller's error list instead of throwing, and the tests
 * rely on both halves of that contract.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/tools/LevelFixtures.h"
#include "tools/levels/LevelSource.h"

namespace {

using namespace Ostrel::Tools;
using nlohmann::json;

// Comparing the two texts alone would miss a field that the writer leaves out, since it would be
// absent from both. The checks on single fields after it close that gap.
TEST(LevelSource, TextRoundTripsEveryField) {
    LevelSource s = LevelFixtures::House();
    s.special = true;
    s.picture = "sprites/levels/house";
    s.completePicture = "sprites/levels/house_done";
    s.anchor = {0.5f, -1.25f};
    s.lineWidth = 0.25f;
    s.points[4].dot = true;
    s.edges[4].via = {{-0.9f, 2.0f}, {-0.5f, 2.5f}};
    // A fill is a colour and a ring of point indices, here the roof triangle 3, 4, 2.
    s.fills = {{"#ffd97a", {3, 4, 2}}};

    std::vector<std::string> errors;
    auto back = ReadLevelSource(json::parse(LevelSourceText(s)), errors);
    ASSERT_TRUE(back) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(LevelSourceText(*back), LevelSourceText(s));
    EXPECT_TRUE(back->special);
    EXPECT_TRUE(back->points[4].dot);
    ASSERT_EQ(back->edges[4].via.size(), 2u);
    EXPECT_FLOAT_EQ(back->edges[4].via[1].y, 2.5f);
    EXPECT_EQ(back->solution->edges, s.solution->edges);
    // With pictures set the figure builds no grey lines, while the bare figure in the next test
    // does.
    EXPECT_FALSE(back->BuildsGrey());
}

// Object and array spellings may be mixed within one list: the first point here is an object and
// the second a plain pair.
TEST(LevelSource, AcceptsObjectFormsOfPointsAndEdges) {
    auto j = json::parse(R"({"format": 1, "points": [{"x": 0, "y": 0, "dot": true}, [1, 0]],
                             "edges": [{"a": 0, "b": 1, "via": [[0.5, 0.3]]}]})");
    std::vector<std::string> errors;
    auto s = ReadLevelSource(j, errors);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->points[0].dot);
    EXPECT_EQ(s->edges[0].via.size(), 1u);
    EXPECT_TRUE(s->BuildsGrey());
}

// Each text is valid JSON, so json::parse succeeds and the refusal has to come from the reader
// itself.
TEST(LevelSource, BadInputIsReportedByFieldWithoutThrowing) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"([1, 2])", "not a JSON object"},
        {R"({"points": [], "edges": []})", "format"},
        {R"({"format": 2, "points": [], "edges": []})", "format"},
        {R"({"format": 1, "edges": []})", "points"},
        {R"({"format": 1, "points": [[0, "x"]], "edges": []})", "points[0]"},
        {R"({"format": 1, "points": [[0, 0, 1]], "edges": []})", "points[0]"},
        {R"({"format": 1, "points": [], "edges": [[0, 1.5]]})", "edges[0]"},
        {R"({"format": 1, "points": [], "edges": [[0, 1, [[0]]]]})", "edges[0]"},
        {R"({"format": 1, "points": [], "edges": [], "solution": {"start": 0}})", "solution"},
        {R"({"format": 1, "points": [], "edges": [], "kind": "boss"})", "kind"},
        {R"({"format": 1, "points": [], "edges": [], "special": "yes"})", "special"},
        {R"({"format": 1, "points": [], "edges": [], "lineWidth": "wide"})", "lineWidth"},
        {R"({"format": 1, "points": [], "edges": [], "art": {"fills": [{"color": 3}]}})", "art.fills[0]"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(ReadLevelSource(json::parse(c.text), errors)) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        // Only the first message is examined, so the offending field, with its index where it sits
        // in a list, must be named there.
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << c.text << " gave " << errors[0];
    }
}

TEST(LevelSource, MissingOrDamagedFileGivesAnError) {
    std::vector<std::string> errors;
    EXPECT_FALSE(LoadLevelSource("/nonexistent/level.json", errors));
    // The stream is a temporary, so the truncated text is flushed and the file closed before it is
    // loaded.
    auto file = std::filesystem::temp_directory_path() / "ostrel-levelsource-damaged.json";
    { std::ofstream(file) << "{\"format\": 1, \"points\": ["; }
    EXPECT_FALSE(LoadLevelSource(file, errors));
    // Both loads share one list, so a count of two shows that each failure adds one message and
    // keeps the earlier one.
    EXPECT_EQ(errors.size(), 2u);
    std::filesystem::remove(file);
}

}  // namespace
