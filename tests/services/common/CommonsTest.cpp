/*
 * Checks the shared helpers: weighted and plain random picks, shuffling, the hashed device id, the
 * connection check and the notice dialog. Random results are tested by what must hold for every
 * draw, while WeightedIndex takes the draw as an argument and is pinned exactly. Tests that touch
 * the application configuration put it back to an empty path and "auto" before they end, because
 * it is shared by the whole process.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/ui/Label.h"
#include "framework/popups/NoticePopup.h"
#include "framework/popups/UIManager.h"
#include "framework/popups/layouts/PopupLayouts.h"
#include "services/common/Commons.h"
#include "services/common/Md5.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using Tavoro::Common::Commons;

// A draw equal to the running total still belongs to that index. With {2, 5}, draws 0, 1 and 2
// give index 0 and 3 to 6 give index 1, so the first gets three draws for a weight of 2 and the
// last gets four for a weight of 5.
TEST(CommonsTest, WeightedPick_FirstIndexTakesOneDrawMoreThanItsWeight) {
    struct Case {
        std::vector<int> weights;
        int draw;
        int index;
    };
    const Case cases[] = {
        {{1, 1, 1}, 0, 0}, {{1, 1, 1}, 1, 0}, {{1, 1, 1}, 2, 1},
        {{2, 5}, 2, 0},    {{2, 5}, 3, 1},    {{2, 5}, 6, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Commons::WeightedIndex(c.weights, c.draw), c.index) << c.draw;
    // With three weights of 1 the draws 0, 1 and 2 land on indexes 0, 0 and 1, so the last index
    // must not turn up in any of the tries.
    for (int i = 0; i < 200; ++i) EXPECT_NE(Commons::RandomArr({1, 1, 1}), 2);
    EXPECT_EQ(Commons::RandomArr({}), -1);
    try {
        Commons::RandomArr({3, 0, 4});
        // Reached only if the call returned normally.
        ADD_FAILURE() << "a weight of 0 raised nothing";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Each value must positive number and larger than zero.");
    }
    EXPECT_THROW(Commons::RandomArr({-1}), std::invalid_argument);
}

TEST(CommonsTest, Shuffle_KeepsTheItemsAndLeavesShortListsAlone) {
    std::vector<int> none, one{5}, many{1, 2, 3, 4, 5, 6, 7, 8};
    Commons::Shuffle(none);
    Commons::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> shuffled = many;
    Commons::Shuffle(shuffled);
    // The source list is ascending, so sorting the shuffled copy restores it exactly when no item
    // was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
    // GetIdRandom gives back one of the items, GetIdxRandom a position in the list.
    const int picked = Commons::GetIdRandom({4, 9});
    EXPECT_TRUE(picked == 4 || picked == 9);
    EXPECT_EQ(Commons::GetIdxRandom({"only"}), 0);
}

TEST(CommonsTest, DeviceId_IsTheMd5OfTheInstallsId) {
    EXPECT_EQ(Tavoro::Common::Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Tavoro::Common::Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // 1000 bytes run over many 64-byte MD5 blocks, which the two short inputs do not.
    EXPECT_EQ(Tavoro::Common::Md5::Hex(std::string(1000, 'a')), "cabe45dcc9ae5b66ba86600cca6b8ba8");
    Testing::TempDir data;
    // The id is stored before the application is pointed at the directory, so the digest comes
    // from a known value.
    data.Write("device_id", "0123456789ABCDEF0123456789ABCDEF");
    Engine::World::Reset();
    Engine::Application::Configure({data.Path(), "online"});
    EXPECT_EQ(Commons::GetDeviceID(), "5392fad6bee373074dbd3edfae6506f2");
    Engine::Application::Configure({"", "auto"});
    Engine::World::Reset();
}

class CommonsDialogTest : public Testing::WorldFixture {};

TEST_F(CommonsDialogTest, OfflineCheckAndDialog_LogAndQueueTheNoticeWithItsArguments) {
    Testing::TempDir data;
    Engine::Application::Configure({data.Path(), "offline"});
    Engine::LogCapture log;
    EXPECT_FALSE(Commons::IsConnectionNetwork());
    EXPECT_TRUE(log.Contains("Error. Check internet connection!"));
    Engine::Application::Configure({data.Path(), "online"});
    EXPECT_TRUE(Commons::IsConnectionNetwork());

    PopupLayouts::Register();
    int runs = 0;
    Commons::ShowDialog("NOTIFY", "Cannot connect", [&] { ++runs; });
    Frames(3);
    auto* notice = UIManager::Instance()->GetScreen<NoticePopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->titleText->text(), "NOTIFY");
    EXPECT_EQ(notice->messageText->text(), "Cannot connect");
    notice->OnClickButton();
    Seconds(0.5f);
    EXPECT_EQ(runs, 1);
    // The closed notice is deactivated rather than destroyed, so the pointer can still be read
    // here.
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    Engine::Application::Configure({"", "auto"});
}

}  // namespace
