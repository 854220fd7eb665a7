/*
 * Plays the reveal of a newly won card as a chain of callbacks. FindAndOpenPage opens BlockBox and
 * brings the book in, and its callback is the moment for FindAndOpenCard. From there the chain
 * runs by itself: RefreshBook, a 0.3 s pause, CloseBook, and DisableBlock, which closes BlockBox
 * and opens the end screen. OnOpen must come first, because it builds the index that the level
 * lookups use.
 */
#include "screens/collection/SpecialBookBox.h"

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITweens.h"
#include "framework/boxes/ScreenManager.h"
#include "gameplay/data/DataManager.h"
#include "screens/collection/CollectionBook.h"
#include "screens/collection/CollectionIngameBox.h"
#include "screens/endlevel/EndgameBox.h"
#include "screens/play/BlockBox.h"

namespace Ostrel::Box {
namespace Motion = Engine::Motion;

void SpecialBookBox::OnOpen() {
    FeatureBox::OnOpen();
    if (UI::CollectionBook* book = collectionBook.Get()) {
        book->InitializeBook();
        book->MarkBook();
    }
}

bool SpecialBookBox::CardCollectedYet(int level) {
    UI::CollectionBook* book = collectionBook.Get();
    return book && book->CardCollectedYet(level);
}

void SpecialBookBox::FindAndOpenPage(int level, std::function<void()> onCompleted) {
    Vantix::ScreenManager::OpenScreen<BlockBox>();
    Engine::Label* label = title.Get();
    if (UI::CollectionBook* book = collectionBook.Get()) {
        std::string name = book->FindAndOpenPage(level);
        if (label) label->SetText(std::move(name));
    }
    // The way in and the way out share motion_, so each stops the other before it starts.
    motion_.Kill();
    motion_ = Motion::NewSequence(this);
    motion_.Ease(Engine::Ease::Linear);
    if (label) {
        label->SetAlpha(0);
        motion_.Append(
            Motion::Tween(Engine::UITweens::GraphicAlpha(label, 1, 0.5f)).Ease(Engine::Ease::OutSine));
    }
    if (Engine::Transform* root = collectionBookTransform.Get()) {
        // Scaled to zero before its tween is added, so the book grows from nothing alongside the
        // title's fade.
        root->SetLocalScale(Engine::Vector3::Zero());
        motion_.Join(Motion::Scale(root, 1.0f, 0.5f).Ease(Engine::Ease::OutBack));
    }
    motion_.OnComplete([onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    });
}

void SpecialBookBox::FindAndOpenCard(int level) {
    UI::CollectionBook* book = collectionBook.Get();
    if (!book) {
        // Without a book there is nothing to reveal, but the chain must still go on or BlockBox
        // would stay open and the end screen would not come.
        RefreshBook();
        return;
    }
    book->FindAndOpenCard(level, [this] { RefreshBook(); });
}

void SpecialBookBox::RefreshBook() {
    if (CollectionIngameBox* viewer = Vantix::ScreenManager::GetScreen<CollectionIngameBox>())
        viewer->RefreshCollection();
    Motion::DelayedCall(this, 0.3f, [this] { CloseBook(); });
}

void SpecialBookBox::CloseBook() {
    motion_.Kill();
    motion_ = Motion::NewSequence(this);
    motion_.Ease(Engine::Ease::Linear);
    if (Engine::Label* label = title.Get()) {
        label->SetAlpha(1);
        motion_.Append(
            Motion::Tween(Engine::UITweens::GraphicAlpha(label, 0, 0.3f)).Ease(Engine::Ease::InSine));
    }
    if (Engine::Transform* root = collectionBookTransform.Get())
        motion_.Join(Motion::Scale(root, 0.0f, 0.5f).Ease(Engine::Ease::InBack));
    // Waits for the longer tween: the title fades in 0.3 s, the book shrinks in 0.5 s.
    motion_.OnComplete([this] { DisableBlock(); });
}

void SpecialBookBox::DisableBlock() {
    Vantix::ScreenManager::CloseScreen<BlockBox>();
    Manager::DataManager::Plus_PassLevel(1);
    Vantix::ScreenManager::OpenScreen<EndgameBox>();
}

}  // namespace Ostrel::Box
