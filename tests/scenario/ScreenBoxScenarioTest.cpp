/*
 * Drives two screen boxes through ScreenManager while a second scene is loaded over the first and
 * unloaded again. Each box starts its own music track when it opens, so the clip held by the sound
 * manager tells which box opened last. The fixture registers the box templates and both scenes
 * before loading scene 0, because opening a box relies on all of them. The test then follows
 * instance identity, owning scene and open counts to tell a reopened box from a newly built one.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/ScreenManager.h"
#include "framework/sound/AudioSO.h"
#include "framework/sound/SoundManager.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::SceneManager;
using Vantix::ScreenManager;
using Vantix::SoundManager;

class HomeBox : public Vantix::Features::FeatureBox<HomeBox> {
public:
    int opens = 0;
    void OnOpen() override {
        ++opens;
        SoundManager::Instance()->PlayMusic("LobbyMusic");
    }
};

class PlayBox : public Vantix::Features::FeatureBox<PlayBox> {
public:
    int opens = 0, closes = 0;
    void OnOpen() override {
        ++opens;
        SoundManager::Instance()->PlayMusic("InGameMusic");
    }
    void OnClose() override { ++closes; }
};

template <typename T>
void RegisterBox(int order) {
    // `order` is captured by value, so the builder stays valid after RegisterBox has returned. The
    // box sits on the canvas's own object, which is what the builder hands back.
    Vantix::Features::RegisterBoxTemplate<T>([order](Engine::Transform* parent) {
        Engine::Canvas* canvas = Engine::UI::NewCanvas("Canvas", 0, parent);
        T* box = canvas->gameObject()->template AddComponent<T>();
        box->canvas = canvas;
        box->orderInLayer = order;
        return canvas->gameObject();
    });
}

// The home scene carries the sound manager; the play scene is loaded over it and unloaded again,
// as the game does when a level is played from the home screen.
class ScreenBoxScenarioTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterBox<HomeBox>(1);
        RegisterBox<PlayBox>(2);
        SceneManager::RegisterScene(0, "Home", [] {
            auto* go = Engine::GameObject::Create("SoundManager");
            auto* sm = go->AddComponent<SoundManager>();
            sm->musicSource = go->AddComponent<Engine::AudioSource>();
            sm->sfxSource =
                Engine::GameObject::Create("Sfx", go->transform())->AddComponent<Engine::AudioSource>();
            auto asset = std::make_shared<Vantix::Datas::AudioSO>();
            // One name serves as both the list key and the clip name, so Music() can be compared
            // directly with the string a box passes to PlayMusic.
            for (const char* name : {"LobbyMusic", "InGameMusic"})
                asset->theList.emplace_back(name, Engine::AudioClip::Create(name, 4));
            sm->audioAsset = asset;
        });
        SceneManager::RegisterScene(1, "Play", [] { Engine::GameObject::Create("Level"); });
        SceneManager::LoadScene(0);
        Frames(1);
    }

    void LoadPlay() {
        // The load finishes over the following frames, so isDone is checked only after stepping.
        // Making scene 1 active afterwards is what puts a PlayBox opened next into that scene.
        auto op = SceneManager::LoadSceneAsync(1, Engine::LoadSceneMode::Additive);
        Frames(2);
        ASSERT_TRUE(op->isDone);
        SceneManager::SetActiveScene(SceneManager::GetSceneByBuildIndex(1));
    }
    void UnloadPlay() {
        auto op = SceneManager::UnloadSceneAsync(1);
        Frames(2);
        ASSERT_TRUE(op->isDone);
    }
    // Reads through the clip pointer, so call it only once a box has started some music.
    static std::string Music() { return SoundManager::Instance()->musicSource->clip()->name(); }
};

TEST_F(ScreenBoxScenarioTest, BoxesReopenInPlaceAcrossAnAdditiveLoadAndUnload) {
    HomeBox* home = ScreenManager::OpenScreen<HomeBox>();
    ASSERT_NE(home, nullptr);
    Engine::Scene* homeScene = SceneManager::GetSceneByBuildIndex(0);
    EXPECT_EQ(home->gameObject()->scene(), homeScene);
    EXPECT_EQ(Music(), "LobbyMusic");

    LoadPlay();
    ScreenManager::CloseScreen<HomeBox>();
    PlayBox* play = ScreenManager::OpenScreen<PlayBox>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->gameObject()->scene(), SceneManager::GetSceneByBuildIndex(1));
    EXPECT_EQ(Music(), "InGameMusic");
    Frames(5);

    play->Close();
    // Closing keeps the instance: the same pointer comes back and `opens` goes from 1 to 2.
    EXPECT_EQ(ScreenManager::OpenScreen<PlayBox>(), play);
    EXPECT_EQ(play->opens, 2);
    ScreenManager::CloseScreen<PlayBox>();
    EXPECT_EQ(ScreenManager::OpenScreen<HomeBox>(), home)
        << "reopened in its own scene while another is active";
    EXPECT_EQ(home->gameObject()->scene(), homeScene);
    EXPECT_EQ(home->opens, 2);

    // `play` belongs to the scene that goes away here and must not be used afterwards; the checks
    // look the box up by type instead.
    UnloadPlay();
    EXPECT_EQ(ScreenManager::GetScreen<PlayBox>(), nullptr);
    EXPECT_EQ(ScreenManager::GetScreen<HomeBox>(), home);
    EXPECT_TRUE(home->gameObject()->activeInHierarchy());
    EXPECT_EQ(Music(), "LobbyMusic");
    EXPECT_TRUE(SoundManager::Instance()->musicSource->isPlaying());

    LoadPlay();
    ScreenManager::CloseScreen<HomeBox>();
    PlayBox* again = ScreenManager::OpenScreen<PlayBox>();
    ASSERT_NE(again, nullptr);
    // The count shows this is a new instance more surely than an address could, since memory can
    // be reused. The old box had reached 2 and would now show 3.
    EXPECT_EQ(again->opens, 1) << "a new box replaces the one destroyed with its scene";
    EXPECT_EQ(again->gameObject()->scene(), SceneManager::GetSceneByBuildIndex(1));
    EXPECT_FALSE(home->gameObject()->activeSelf());
    Frames(5);
    EXPECT_EQ(ScreenManager::GetScreen<PlayBox>(), again);
}

}  // namespace
