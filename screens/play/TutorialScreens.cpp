/*
 * Lets the tutorial controller open, close and drive its screens through the screen manager,
 * without holding pointers to them. Register has to run first: it registers the layouts and then
 * installs the single instance behind the interface. ResetDrawField and WinGame look the HUD up on
 * each call and do nothing when it is not found.
 */
#include "screens/play/TutorialScreens.h"

#include "framework/boxes/ScreenManager.h"
#include "gameplay/domains/TutorialDomain.h"
#include "screens/layouts/LoadingBoxLayout.h"
#include "screens/layouts/PlayLayouts.h"
#include "screens/layouts/TutorialBoxLayout.h"
#include "screens/play/BgTutorialBox.h"
#include "screens/play/BlockBox.h"
#include "screens/play/TutorialBox.h"

namespace Ostrel::Box {

using Vantix::ScreenManager;

void TutorialScreens::Register(std::shared_ptr<const Data::ItemShopData> shop) {
    Layout::RegisterTutorialBox();
    Layout::RegisterBlockBox();
    Layout::RegisterBgTutorialBox(std::move(shop));
    Layout::RegisterLoadingBox();
    // A static outlives this call, so the address handed to Set stays valid; calling Register
    // again passes the same object.
    static TutorialScreens screens;
    Core::ITutorialScreens::Set(&screens);
}

void TutorialScreens::OpenBlock(Engine::Ref<Engine::Camera> camera) {
    if (camera)
        ScreenManager::OpenScreen<BlockBox>(camera);
    else
        ScreenManager::OpenScreen<BlockBox>();
}

void TutorialScreens::CloseBlock() {
    ScreenManager::CloseScreen<BlockBox>();
}

void TutorialScreens::OpenTutorial(Engine::Ref<Engine::Camera> camera) {
    TutorialBox* box = ScreenManager::OpenScreen<TutorialBox>(camera);
    // Drawing has to use the same camera as the screen, so the field is given it too.
    if (box && box->drawField) box->drawField->SetCamera(camera);
}

void TutorialScreens::OpenBackground(Engine::Ref<Engine::Camera> camera) {
    ScreenManager::OpenScreen<BgTutorialBox>(camera);
}

void TutorialScreens::ResetDrawField() {
    if (TutorialBox* box = ScreenManager::GetScreen<TutorialBox>()) box->ResetDrawField();
}

void TutorialScreens::WinGame() {
    if (TutorialBox* box = ScreenManager::GetScreen<TutorialBox>()) box->WinGame();
}

}  // namespace Ostrel::Box
