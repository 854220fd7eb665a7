#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/Registry.h"
#include "sdk/core/Timing.h"
#include "tests/support/WorldFixture.h"

namespace Testing {

// A fresh world and fresh stand-ins per test, with the stand-ins' real-time delays scaled down.
class SdkFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Sdk::Timing::SetScale(0.05);
    }
    void TearDown() override {
        Sdk::Registry::Shutdown();
        WorldFixture::TearDown();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    // Steps frames (so main-thread posts run) until `done` holds or two seconds of real time pass.
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Lets every service thread finish, then runs what they posted.
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            Sdk::Registry::WaitIdle(std::chrono::seconds(2));
            Frames(1);
        }
    }

    std::filesystem::path Folder() {
        if (folder_.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            folder_ = std::filesystem::temp_directory_path() /
                      ("ostrel-sdk-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
            std::filesystem::remove_all(folder_);
            std::filesystem::create_directories(folder_);
        }
        return folder_;
    }

    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path folder_;
};

}  // namespace Testing
