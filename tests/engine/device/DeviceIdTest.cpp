/*
 * Checks that a device id is created once per data folder and reread later, and that vibration
 * calls are recorded with their frame. The id is cached in memory as well as stored in the file,
 * so the tests reset the world to force a read from disk.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Vibration.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

class DeviceTest : public Testing::WorldFixture {
protected:
    void TearDown() override {
        // The path is global and would otherwise still name the test's temporary folder.
        Engine::Application::SetPersistentDataPath("");
        WorldFixture::TearDown();
    }
};

TEST_F(DeviceTest, DeviceId_MadeOnceAndKeptInTheDataFolder) {
    Testing::TempDir dir;
    Engine::Application::SetPersistentDataPath(dir.Path());
    std::string id = Engine::DeviceId::Get();
    EXPECT_TRUE(Engine::DeviceId::IsValid(id)) << id;
    EXPECT_EQ(dir.Read("device_id"), id + "\n");
    Engine::World::Reset();  // forgets the cached id, as a restart does
    EXPECT_EQ(Engine::DeviceId::Get(), id);

    // A new folder means a new id. The reset is needed here too, or the cached id would be
    // returned.
    Testing::TempDir other;
    Engine::World::Reset();
    Engine::Application::SetPersistentDataPath(other.Path());
    EXPECT_NE(Engine::DeviceId::Get(), id);
}

TEST_F(DeviceTest, DeviceId_DamagedFileGetsANewIdWithOneLine) {
    Testing::TempDir dir;
    dir.Write("device_id", "not-an-id");
    Engine::Application::SetPersistentDataPath(dir.Path());
    Engine::LogCapture log;
    std::string id = Engine::DeviceId::Get();
    EXPECT_TRUE(Engine::DeviceId::IsValid(id));
    // The damage is logged once, and the new id then replaces the bad text in the file.
    EXPECT_EQ(log.Count("does not hold a device id"), 1);
    EXPECT_EQ(dir.Read("device_id"), id + "\n");
}

TEST_F(DeviceTest, Vibration_RecordsEachCallWithItsFrame) {
    // Two frames first, so that the recorded frame number 2 cannot be mistaken for an initial
    // zero.
    Frames(2);
    Engine::Vibration::Vibrate(100);
    Engine::Vibration::Cancel();
    ASSERT_EQ(Engine::Vibration::Calls().size(), 2u);
    EXPECT_EQ(Engine::Vibration::Calls()[0].milliseconds, 100);
    EXPECT_EQ(Engine::Vibration::Calls()[0].frame, 2);
    EXPECT_EQ(Engine::Vibration::Calls()[1].kind, Engine::Vibration::Call::Kind::Cancel);
    Engine::World::Reset();
    EXPECT_TRUE(Engine::Vibration::Calls().empty());
}

}  // namespace
