/*
 * Checks what the logger writes to its file and what it hands to captures: line prefixes, rotation
 * by size, whole lines under concurrent writers, and the cut of overlong messages. The fixture
 * turns stderr off and gives each test its own folder; TearDown closes the log file before that
 * folder goes and switches the global settings back. Files are read while still open, so a line
 * must have reached the file when its log call returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

// The newline that ends the text adds no empty entry, so the number of lines matches the number of
// log calls.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Debug::SetStderr(false);
    }
    void TearDown() override {
        Engine::Debug::CloseLogFile();
        Engine::Debug::SetStderr(true);
        Engine::Debug::SetEnabled(true);
        WorldFixture::TearDown();
    }
    Testing::TempDir dir;
};

TEST_F(LogTest, Log_FileLinesCarryTimeLevelAndContextWhileSinksSeeTheMessage) {
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(2024, 5, 6, 7, 8, 9, 10));
    ASSERT_TRUE(Engine::Debug::OpenLogFile(dir.File("ostrel.log")));
    Engine::LogCapture capture;
    {
        // The context lasts for this block, so the line logged after it carries no [prefs].
        Engine::Debug::ContextScope scope("prefs");
        Engine::Debug::LogWarning("disk is slow");
    }
    Engine::Debug::Log("plain");
    // Disabling stops the file but not the capture, which still gets "silenced".
    Engine::Debug::SetEnabled(false);
    Engine::Debug::LogError("silenced");
    EXPECT_THAT(LinesOf(dir.Read("ostrel.log")),
                testing::ElementsAre("2024-05-06 07:08:09.010Z [warning] [prefs] disk is slow",
                                     "2024-05-06 07:08:09.010Z [info] plain"));
    EXPECT_THAT(capture.Lines(), testing::ElementsAre("disk is slow", "plain", "silenced"));
}

TEST_F(LogTest, Log_FileRotatesAndKeepsOnlyTheNewestCopies) {
    // A line takes about 40 bytes with its newline, so at most seven fit in 300; 60 lines come to
    // some 2,400 bytes, far more than the live file and two copies hold.
    ASSERT_TRUE(Engine::Debug::OpenLogFile(dir.File("ostrel.log"), 300, 2));
    for (int i = 0; i < 60; ++i) Engine::Debug::Log(Engine::Format("line {0}", i));
    EXPECT_TRUE(dir.Exists("ostrel.log.1"));
    EXPECT_TRUE(dir.Exists("ostrel.log.2"));
    EXPECT_FALSE(dir.Exists("ostrel.log.3"));
    for (const char* name : {"ostrel.log", "ostrel.log.1", "ostrel.log.2"})
        EXPECT_LE(std::filesystem::file_size(dir.File(name)), 300u) << name;
    EXPECT_THAT(LinesOf(dir.Read("ostrel.log")).back(), testing::EndsWith("line 59"));
    // Lines are whole and in order across the rotation.
    auto older = LinesOf(dir.Read("ostrel.log.1"));
    auto newer = LinesOf(dir.Read("ostrel.log"));
    ASSERT_FALSE(older.empty());
    int last = std::stoi(older.back().substr(older.back().rfind(' ') + 1));
    EXPECT_THAT(newer.front(), testing::EndsWith("line " + std::to_string(last + 1)));
}

TEST_F(LogTest, Log_LinesFromManyThreadsStayWhole) {
    // 64 MiB, so that no rotation moves lines out of the file being counted.
    ASSERT_TRUE(Engine::Debug::OpenLogFile(dir.File("ostrel.log"), 64 << 20));
    Engine::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            Engine::Debug::SetContext("worker" + std::to_string(t));
            for (int i = 0; i < 500; ++i) Engine::Debug::Log(Engine::Format("thread {0} line {1}", t, i));
        });
    }
    for (auto& th : threads) th.join();
    auto lines = LinesOf(dir.Read("ostrel.log"));
    ASSERT_EQ(lines.size(), 2000u);
    for (const auto& line : lines) {
        // %n stores how many characters were read and does not count as a field, so ten fields
        // with end at the line's length mean nothing is missing or trailing.
        int y, mo, d, h, mi, sec, ms, worker, thread, i, end = 0;
        int fields =
            std::sscanf(line.c_str(), "%4d-%2d-%2d %2d:%2d:%2d.%3dZ [info] [worker%d] thread %d line %d%n",
                        &y, &mo, &d, &h, &mi, &sec, &ms, &worker, &thread, &i, &end);
        ASSERT_EQ(fields, 10) << line;
        ASSERT_EQ(static_cast<size_t>(end), line.size()) << line;
        // The context is set per thread; a shared one would pair a worker with another thread's
        // message.
        EXPECT_EQ(worker, thread) << line;
    }
    EXPECT_EQ(capture.Count("line"), 2000);
}

}  // namespace

namespace {

TEST_F(LogTest, Log_LongMessagesAreCutWithANoteOfWhatWasCut) {
    ASSERT_TRUE(Engine::Debug::OpenLogFile(dir.File("ostrel.log")));
    const size_t max = Engine::Debug::kMaxLineBytes;
    // A ten-megabyte remote value, and one whose cut falls inside a two-byte character.
    std::string huge = "force_update " + std::string(10 << 20, 'x');
    // The two-byte character starts at byte max - 1, so a cut at max would split it. The cut steps
    // back one byte and drops 2 + 100 = 102.
    std::string accented = std::string(max - 1, 'a') + "\xC3\xA9" + std::string(100, 'b');
    Engine::Debug::Log(huge);
    Engine::Debug::Log(accented);
    Engine::Debug::Log(std::string(max, 'k'));
    auto lines = LinesOf(dir.Read("ostrel.log"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_LT(lines[0].size(), max + 100);
    EXPECT_THAT(lines[0], testing::HasSubstr("[info] force_update xxx"));
    EXPECT_THAT(lines[0], testing::EndsWith(Engine::Format("x [... {0} of {1} bytes cut]", huge.size() - max,
                                                           huge.size())));
    EXPECT_THAT(lines[1],
                testing::EndsWith("a [... 102 of " + std::to_string(accented.size()) + " bytes cut]"));
    EXPECT_THAT(lines[2], testing::EndsWith(std::string(20, 'k'))) << "a message of the limit is whole";
}

}  // namespace
