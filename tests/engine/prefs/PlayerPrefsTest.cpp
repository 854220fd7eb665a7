/*
 * Checks the preference store from typed values in memory to the bytes on disk. A frame hands
 * changed values to a writer thread as a snapshot; Flush waits for that write, while Save hands
 * over and waits in one call. RecordingOps sits between the writer and the real file operations to
 * journal steps, fail one of them or hold the writer at an open. Restart resets the world and
 * loads the file again, so values checked after it came from disk. The generation counters show
 * what was handed over and what was saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsFileOps.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

using Engine::PlayerPrefs;

namespace {

// The real file operations, with a journal of the steps and a step that can be made to fail.
class RecordingOps : public Engine::PrefsFileOps {
public:
    // Returns a copy made under the lock, because the writer thread may be appending at the same
    // time.
    std::vector<std::string> Journal() {
        std::lock_guard lock(mutex_);
        return journal_;
    }
    void ClearJournal() {
        std::lock_guard lock(mutex_);
        journal_.clear();
    }
    // The text is matched as a prefix of the journal entry, so "open" fails an open of whatever
    // file. An empty text turns failures off.
    void FailStep(std::string step) {
        std::lock_guard lock(mutex_);
        failStep_ = std::move(step);
    }
    // The next Open waits until Release (the writer is then busy with one snapshot).
    void HoldNextOpen() { hold_ = true; }
    // Returns once the writer has stopped inside Open. The flag is not cleared again, so one
    // instance can wait for one hold.
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return held_; });
    }
    // Clears the flag under the mutex, so the writer cannot check it, miss the notification and
    // then sleep on.
    void Release() {
        std::lock_guard lock(mutex_);
        hold_ = false;
        cv_.notify_all();
    }
    // Counts attempts, including an open that is held or made to fail.
    int Opens() {
        std::lock_guard lock(mutex_);
        return opens_;
    }

    // Reads, listings and folder creation are passed on without a journal entry, so the expected
    // journals hold just the steps that change or sync files.
    bool ReadAll(const std::string& p, std::string& out, bool& exists, std::string& e) override {
        return real_.ReadAll(p, out, exists, e);
    }
    bool Exists(const std::string& p) override { return real_.Exists(p); }
    int Open(const std::string& p, std::string& e) override {
        {
            // The inner block ends the lock before Step takes the same mutex; holding it that long
            // would deadlock.
            std::unique_lock lock(mutex_);
            ++opens_;
            if (hold_) {
                held_ = true;
                cv_.notify_all();
                // Waiting gives up the mutex, so the test can still call Journal, Opens and
                // Release while the writer is held.
                cv_.wait(lock, [&] { return !hold_.load(); });
            }
        }
        if (Step("open " + Name(p), e)) return -1;
        return real_.Open(p, e);
    }
    bool Write(int h, std::string_view d, std::string& e) override {
        // When the step is told to fail, the real write is skipped and the injected text stays in
        // e. Sync, Rename, Link, Remove and SyncDirectory work the same way.
        return !Step("write", e) && real_.Write(h, d, e);
    }
    bool Sync(int h, std::string& e) override { return !Step("fsync", e) && real_.Sync(h, e); }
    bool Close(int h, std::string& e) override {
        // The real close runs even when a failure is injected, or the descriptor would leak. Its
        // message then goes to ignored, so that it cannot overwrite the injected one.
        bool fail = Step("close", e);
        std::string ignored;
        bool ok = real_.Close(h, fail ? ignored : e);
        return !fail && ok;
    }
    bool Rename(const std::string& a, const std::string& b, std::string& e) override {
        return !Step("rename " + Name(a) + " " + Name(b), e) && real_.Rename(a, b, e);
    }
    bool Link(const std::string& a, const std::string& b, std::string& e) override {
        return !Step("link " + Name(a) + " " + Name(b), e) && real_.Link(a, b, e);
    }
    bool Remove(const std::string& p, std::string& e) override {
        return !Step("remove " + Name(p), e) && real_.Remove(p, e);
    }
    bool SyncDirectory(const std::string& d, std::string& e) override {
        return !Step("fsync folder", e) && real_.SyncDirectory(d, e);
    }
    bool CreateDirectories(const std::string& d, std::string& e) override {
        return real_.CreateDirectories(d, e);
    }
    bool List(const std::string& d, std::vector<std::string>& names, std::string& e) override {
        return real_.List(d, names, e);
    }

private:
    // Each save's temporary file has a name of its own; the journal shows them all as one.
    static std::string Name(const std::string& p) {
        // The folder is dropped, so the journal does not depend on where the temporary directory
        // lies. "prefs.json.bak.tmp" does not match the prefix below and keeps its name.
        std::string name = std::filesystem::path(p).filename().string();
        if (name.rfind("prefs.json.tmp-", 0) == 0) return "prefs.json.tmp-*";
        return name;
    }
    // Journals the step; true when it is the one told to fail.
    bool Step(const std::string& step, std::string& error) {
        std::lock_guard lock(mutex_);
        journal_.push_back(step);
        // The empty check is needed because an empty prefix matches all steps. "rename
        // prefs.json.tmp" matches the final rename but not the one that starts with "rename
        // prefs.json.bak.tmp".
        if (!failStep_.empty() && step.rfind(failStep_, 0) == 0) {
            // Quotes the whole step, which begins with the text given to FailStep, so a test can
            // search the log for that text.
            error = "injected failure of " + step;
            return true;
        }
        return false;
    }

    Engine::PosixFileOps real_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> journal_;
    std::string failStep_;
    // Atomic because HoldNextOpen sets it without taking the mutex.
    std::atomic<bool> hold_{false};
    bool held_ = false;
    int opens_ = 0;
};

class PrefsTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Tests delete and refill this path. A fatal failure in SetUp keeps the test body from
        // running with an empty one.
        ASSERT_FALSE(dir.Path().empty());
    }
    // What a restart sees: the store as the file holds it.
    void Restart() {
        // The reset finishes a pending write before it empties the store, so Initialize reads the
        // completed file.
        Engine::World::Reset();
        PlayerPrefs::Initialize(dir.Path());
    }
    // Called after Initialize in these tests, so loading the store is not affected by it.
    // Ownership is shared: the test can go on reading the journal while the store uses the same
    // object.
    std::shared_ptr<RecordingOps> UseRecordingOps() {
        auto ops = std::make_shared<RecordingOps>();
        PlayerPrefs::SetFileOpsForTests(ops);
        return ops;
    }

    Testing::TempDir dir;
};

// Built by append: GCC 12 warns falsely on "literal" + std::string at -O2.
std::string Key(char prefix, size_t i) {
    std::string key(1, prefix);
    key += std::to_string(i);
    return key;
}

const char* kGoodFile = R"({"format": 1, "ints": {"coins": 7}, "floats": {}, "strings": {}})";

TEST_F(PrefsTest, PlayerPrefs_EachTypeRoundTripsThroughTheFile) {
    // The two limits catch a loss of range, and -1 a loss of sign.
    const int ints[] = {0, -1, 42, INT_MIN, INT_MAX};
    // 0.1f needs enough digits to come back exactly, and 1e-45f rounds to the smallest positive
    // float. JSON has no number for infinity or NaN, so these need a form of their own in the
    // file.
    const float floats[] = {0.0f,
                            0.1f,
                            -1.5f,
                            1e-45f,
                            3.4028235e38f,
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    // Covers escapes, a control character and text beyond ASCII. The last one looks like a
    // preferences file and must come back as plain text.
    const std::string strings[] = {"", "plain", "quote \" backslash \\ newline \n tab \t nul-free \x01",
                                   "Ünïcødé ✓ 漢字", "{\"format\": 2}"};
    PlayerPrefs::Initialize(dir.Path());
    for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt(Key('i', i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat(Key('f', i), floats[i]);
    for (size_t i = 0; i < std::size(strings); ++i) PlayerPrefs::SetString(Key('s', i), strings[i]);
    PlayerPrefs::SetInt("key with \"quotes\" and ✓", 5);
    // The frame hands the changes to the writer; Flush then waits until they are on disk.
    Frames(1);
    ASSERT_TRUE(PlayerPrefs::Flush());

    Restart();
    // The fallback 99 is not among the stored values, so a lost key cannot pass as a stored one.
    // The other two loops choose their fallbacks in the same way.
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(PlayerPrefs::GetInt(Key('i', i), 99), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
        float got = PlayerPrefs::GetFloat(Key('f', i), 99.0f);
        // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct round trip.
        if (std::isnan(floats[i]))
            EXPECT_TRUE(std::isnan(got));
        else
            EXPECT_EQ(got, floats[i]) << "float " << i;
    }
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(PlayerPrefs::GetString(Key('s', i), "x"), strings[i]);
    EXPECT_EQ(PlayerPrefs::GetInt("key with \"quotes\" and ✓"), 5);
}

TEST_F(PrefsTest, PlayerPrefs_ValueOfAnotherTypeReadsAsTheDefault) {
    // Without Initialize the store lives in memory, which is enough for type checks.
    PlayerPrefs::SetInt("int", 3);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "7");
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    // The text "7" is not parsed into a number; the type must match.
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("float"));
    // A new type replaces the old value.
    PlayerPrefs::SetFloat("int", 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("int"), 1.0f);
}

TEST_F(PrefsTest, PlayerPrefs_DeletionsReachTheFile) {
    PlayerPrefs::Initialize(dir.Path());
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    Frames(1);
    PlayerPrefs::DeleteKey("a");
    // A deletion counts as a change, so this frame hands over a snapshot without "a".
    Frames(1);
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    // Everything deleted, then one key set in the same frame.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("c", 3);
    Frames(1);
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PrefsTest, PlayerPrefs_DamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const std::string good = kGoodFile;
    // The reason is the text expected in the log. 4294967296 is 2 to the power of 32 and would
    // become 0 if it were cut to 32 bits, so it has to be refused before narrowing.
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"truncated", good.substr(0, good.size() / 2), "not JSON"},
        {"not JSON", "coins=7", "not JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"no version", R"({"ints": {"coins": 7}})", "no \"format\" number"},
        {"wrong version", R"({"format": 2, "ints": {"coins": 7}})", "format 2, expected 1"},
        {"int holding text", R"({"format": 1, "ints": {"coins": "7"}})", "'ints.coins' is not an int"},
        {"int too large", R"({"format": 1, "ints": {"coins": 4294967296}})",
         "'ints.coins' is not a 32-bit int"},
        {"float holding a list", R"({"format": 1, "floats": {"vol": [1]}})", "'floats.vol' is not a float"},
        {"section not an object", R"({"format": 1, "strings": 3})", "\"strings\" is not an object"},
        {"key under two types", R"({"format": 1, "ints": {"k": 1}, "strings": {"k": "1"}})", "two types"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done before the folder is removed, because the reset may still have a write to finish
        // there.
        Engine::World::Reset();
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        dir.Write("prefs.json", c.text);
        dir.Write("prefs.json.bak", good);

        Engine::LogCapture log;
        PlayerPrefs::Initialize(dir.Path());
        // 7 can come only from the backup: the damaged file is refused as a whole, even where its
        // own "coins" entry is readable.
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
        ASSERT_EQ(log.Count("is damaged"), 1);
        EXPECT_EQ(log.Count(c.reason), 1);
        EXPECT_EQ(log.Count("using the last good copy"), 1);
        // Loading moves the damaged file away and does not write a new one in its place.
        EXPECT_FALSE(dir.Exists("prefs.json"));
        int setAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) != 0) continue;
            ++setAside;
            // The moved file keeps its exact content, so the player's data can still be examined.
            EXPECT_EQ(dir.Read(entry.path().filename().string()), c.text);
        }
        EXPECT_EQ(setAside, 1);
    }
}

TEST_F(PrefsTest, PlayerPrefs_WithoutAGoodCopyADamagedFileGivesAnEmptyStore) {
    struct Case {
        const char* name;
        const char* backup;  // nullptr: none
        const char* says;
    };
    const Case cases[] = {
        {"no copy", nullptr, "no last good copy; starting with empty preferences"},
        {"copy damaged too", "{", "is damaged too"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        dir.Write("prefs.json", "\x00\x01garbage");
        // A null backup leaves the file out, which is a different case from a backup that cannot
        // be parsed.
        if (c.backup) dir.Write("prefs.json.bak", c.backup);
        Engine::LogCapture log;
        PlayerPrefs::Initialize(dir.Path());
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        EXPECT_EQ(log.Count("is damaged"), 1);
        EXPECT_EQ(log.Count(c.says), 1);

        // The store goes on and saves normally.
        PlayerPrefs::SetInt("coins", 1);
        // Save needs no frame before it; it hands the change over itself.
        EXPECT_TRUE(PlayerPrefs::Save());
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
    }
}

TEST_F(PrefsTest, PlayerPrefs_MissingFileFallsBackToTheLastGoodCopy) {
    dir.Write("prefs.json.bak", kGoodFile);
    Engine::LogCapture log;
    PlayerPrefs::Initialize(dir.Path());
    // A missing main file is treated like a damaged one as long as the backup can be read.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
    EXPECT_EQ(log.Count("prefs.json is missing; using the last good copy"), 1);

    // A fresh install has neither file and says nothing.
    Engine::World::Reset();
    Testing::TempDir fresh;
    Engine::LogCapture quiet;
    PlayerPrefs::Initialize(fresh.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(quiet.Lines().empty());
}

TEST_F(PrefsTest, PlayerPrefs_WritesByTempFileFsyncRenameAndFolderFsync) {
    PlayerPrefs::Initialize(dir.Path());
    // Installed after loading, so the journal begins with the first save.
    auto ops = UseRecordingOps();
    PlayerPrefs::SetInt("coins", 1);
    Frames(1);
    ASSERT_TRUE(PlayerPrefs::Flush());
    // The data is synced before the rename, so after a crash prefs.json does not name a
    // half-written file. Syncing the folder last makes the rename itself durable. With no earlier
    // file there is no backup step.
    EXPECT_THAT(ops->Journal(), testing::ElementsAre("open prefs.json.tmp-*", "write", "fsync", "close",
                                                     "rename prefs.json.tmp-* prefs.json", "fsync folder"));

    // Once a file exists, it is kept as the last good copy before the new one replaces it.
    ops->ClearJournal();
    PlayerPrefs::SetInt("coins", 2);
    Frames(1);
    ASSERT_TRUE(PlayerPrefs::Flush());
    // A hard link cannot replace an existing name, so a stale prefs.json.bak.tmp is removed first
    // and the new link is then renamed over the backup. prefs.json stays in place until the final
    // rename, so a crash between these steps still leaves a readable file.
    EXPECT_THAT(
        ops->Journal(),
        testing::ElementsAre("open prefs.json.tmp-*", "write", "fsync", "close", "remove prefs.json.bak.tmp",
                             "link prefs.json prefs.json.bak.tmp", "rename prefs.json.bak.tmp prefs.json.bak",
                             "rename prefs.json.tmp-* prefs.json", "fsync folder"));
    // The backup is one save behind: it holds 1 while the main file holds 2.
    EXPECT_THAT(dir.Read("prefs.json.bak"), testing::HasSubstr("\"coins\": 1"));
    EXPECT_THAT(dir.Read("prefs.json"), testing::HasSubstr("\"coins\": 2"));
}

TEST_F(PrefsTest, PlayerPrefs_FailedStepIsLoggedNeverReportedSavedAndRetriedOnTheNextChange) {
    // These are prefixes of journal entries. "fsync" also matches "fsync folder", but the file's
    // own sync comes first and ends the save there.
    const char* steps[] = {"open", "write", "fsync", "close", "rename prefs.json.tmp", "fsync folder"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        Engine::World::Reset();
        std::filesystem::remove_all(dir.Path());
        PlayerPrefs::Initialize(dir.Path());
        PlayerPrefs::SetInt("coins", 1);
        // A good save with the real operations first, so that the failing one has an older file to
        // preserve.
        ASSERT_TRUE(PlayerPrefs::Save());
        auto ops = UseRecordingOps();
        ops->FailStep(step);

        Engine::LogCapture log;
        PlayerPrefs::SetInt("coins", 2);
        Frames(1);
        // Remembered after the hand-over; the failed write must not move it.
        std::uint64_t saved = PlayerPrefs::SavedGeneration();
        EXPECT_FALSE(PlayerPrefs::Flush());
        EXPECT_FALSE(PlayerPrefs::Save());  // retried, fails the same way, not logged twice
        EXPECT_EQ(PlayerPrefs::SavedGeneration(), saved);
        EXPECT_EQ(log.Count("could not save"), 1);
        EXPECT_EQ(log.Count(Engine::Format("injected failure of {0}", step)), 1);
        // The folder sync follows the rename, so by then prefs.json already holds 2. A failure at
        // an earlier step leaves the old file with 1.
        if (std::string(step) != "fsync folder") {
            EXPECT_THAT(dir.Read("prefs.json"), testing::HasSubstr("\"coins\": 1"));
        }

        ops->FailStep("");
        // The change to another key starts the retry. The snapshot holds the whole store, so the
        // earlier coins value of 2 is saved along with the gems.
        PlayerPrefs::SetInt("gems", 5);
        Frames(1);
        EXPECT_TRUE(PlayerPrefs::Flush());
        // The counter moves again once a write has gone through to the end.
        EXPECT_GT(PlayerPrefs::SavedGeneration(), saved);
        EXPECT_EQ(log.Count("again after the earlier failure"), 1);
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("gems"), 5);
    }
}

TEST_F(PrefsTest, PlayerPrefs_FailedBackupDoesNotFailTheSave) {
    PlayerPrefs::Initialize(dir.Path());
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    auto ops = UseRecordingOps();
    // Fails just the backup's link step; the new file can still be written and renamed.
    ops->FailStep("link");
    Engine::LogCapture log;
    PlayerPrefs::SetInt("coins", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("coins", 3);
    EXPECT_TRUE(PlayerPrefs::Save());
    // Both saves meet the failure, but it is logged once.
    EXPECT_EQ(log.Count("could not keep the last good copy"), 1);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
}

TEST_F(PrefsTest, PlayerPrefs_NewerSnapshotReplacesOneNotYetWritten) {
    PlayerPrefs::Initialize(dir.Path());
    auto ops = UseRecordingOps();
    // Set before the change, so the writer stops at the open for the first snapshot.
    ops->HoldNextOpen();
    PlayerPrefs::SetInt("coins", 1);
    Frames(1);
    // Without this wait, the later frames could replace the first snapshot before the writer took
    // it, and the count of opens would vary.
    ops->WaitUntilHeld();
    // The main thread goes on while the writer is stuck; these frames' snapshots merge.
    for (int i = 2; i <= 5; ++i) {
        PlayerPrefs::SetInt("coins", i);
        // A key per frame shows that merging keeps the changes of the frames in between, not just
        // the last coins value.
        PlayerPrefs::SetInt(Key('k', i), i);
        Frames(1);
    }
    // Has to come before Flush, which would otherwise wait for a writer that cannot go on.
    ops->Release();
    ASSERT_TRUE(PlayerPrefs::Flush());
    // One open for the held snapshot with coins 1, and one for the four frames after it.
    EXPECT_EQ(ops->Opens(), 2);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(PlayerPrefs::GetInt(Key('k', i)), i);
}

TEST_F(PrefsTest, PlayerPrefs_FramesThatChangeNothingHandNothingOver) {
    PlayerPrefs::Initialize(dir.Path());
    PlayerPrefs::SetInt("coins", 1);
    Frames(1);
    std::uint64_t handed = PlayerPrefs::HandedGeneration();
    // Storing the same value and deleting an absent key both count as no change.
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::DeleteKey("absent");
    Frames(3);
    EXPECT_EQ(PlayerPrefs::HandedGeneration(), handed);
    PlayerPrefs::SetInt("coins", 2);
    Frames(3);
    // Three frames with one change among them raise the counter by one, not by three.
    EXPECT_EQ(PlayerPrefs::HandedGeneration(), handed + 1);
}

// Stores a key from its pause and focus hooks, as the game's managers do.
class StoresOnPause : public Engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override {
        if (paused) Engine::PlayerPrefs::SetInt("pausedAt", 1);
    }
    void OnApplicationFocus(bool focused) override {
        if (!focused) Engine::PlayerPrefs::SetInt("blurredAt", 1);
    }
};

TEST_F(PrefsTest, PlayerPrefs_PauseFocusLossAndQuitWaitForTheWrite) {
    struct Case {
        const char* name;
        void (*act)();
        // Null for quit, where no stored key is expected from the hooks.
        const char* hookKey;  // stored by the game's hook during the call
    };
    const Case cases[] = {
        {"pause", [] { Engine::Application::NotifyPause(true); }, "pausedAt"},
        {"focus loss", [] { Engine::Application::NotifyFocus(false); }, "blurredAt"},
        {"quit", [] { Engine::Application::Quit(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::World::Reset();
        std::filesystem::remove_all(dir.Path());
        PlayerPrefs::Initialize(dir.Path());
        Engine::GameObject::Create("listener")->AddComponent<StoresOnPause>();
        // Lets the listener become part of the running world before the notification is sent.
        Frames(1);
        PlayerPrefs::SetInt("coins", 3);  // changed this frame, not yet handed over
        // Equal counters mean that nothing handed over is still waiting to be written.
        c.act();
        // No Flush here: the call itself must have waited for the disk.
        EXPECT_EQ(PlayerPrefs::SavedGeneration(), PlayerPrefs::HandedGeneration());
        std::string text = dir.Read("prefs.json");
        EXPECT_THAT(text, testing::HasSubstr("\"coins\": 3"));
        if (c.hookKey) {
            // The hook stores its key during the call, so the hand-over must come after the hooks
            // or this key would be missing from the file.
            EXPECT_THAT(text, testing::HasSubstr(c.hookKey));
        }
    }
    // Quit is the last case and no reset follows it, so its request is still set here.
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(PrefsTest, PlayerPrefs_WorldResetFinishesTheWriteThenLeavesAnEmptyMemoryStore) {
    PlayerPrefs::Initialize(dir.Path());
    PlayerPrefs::SetInt("coins", 4);
    Engine::World::Reset();  // no frame ran: the reset itself hands the change over
    // After the reset the store has no file behind it, and the old value is gone from memory as
    // well.
    EXPECT_FALSE(PlayerPrefs::IsFileBacked());
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

    // Memory-only: nothing is handed over and nothing is claimed saved.
    std::uint64_t handed = PlayerPrefs::HandedGeneration();
    PlayerPrefs::SetInt("scratch", 1);
    Frames(2);
    EXPECT_EQ(PlayerPrefs::HandedGeneration(), handed);
    // Save reports false because there is no file to write to.
    EXPECT_FALSE(PlayerPrefs::Save());

    PlayerPrefs::Initialize(dir.Path());
    // The value changed just before the reset did reach the disk, while the key kept in memory is
    // dropped when the file is loaded.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("scratch"));
}

TEST_F(PrefsTest, PlayerPrefs_ReloadDropsChangesNotYetHandedOver) {
    PlayerPrefs::Initialize(dir.Path());
    PlayerPrefs::SetInt("coins", 1);
    Frames(1);
    PlayerPrefs::SetInt("coins", 2);
    // No Flush comes before this, so Reload has to give the handed-over value 1 even if the writer
    // was still busy; the later 2 was not handed over and is lost.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
}

}  // namespace
