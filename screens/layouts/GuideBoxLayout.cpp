/*
 * Builds the how-to-play popup, whose card shows a live demo figure made from level data. Two
 * templates work together: the demo template builds the figure far from the camera, and the box
 * template receives the first one so that the box can create the figure itself. A panel on the
 * card then mirrors that world object into the UI. The figure gets materials of its own, so
 * recolouring in play doesn't reach it.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "gameplay/level/GreyEdge.h"
#include "gameplay/level/LevelFile.h"
#include "gameplay/level/LevelInBox.h"
#include "screens/home/GuideBox.h"
#include "screens/layouts/EndLevelKit.h"
#include "screens/layouts/HomeLayouts.h"
#include "screens/layouts/LayoutKit.h"
#include "screens/widgets/InterAdBackButton.h"
#include "screens/widgets/WorldPanelView.h"

namespace Ostrel::Box::HomeLayout {
namespace {

using namespace EndLayout;
namespace UI = Engine::UI;

constexpr const char* kFigure = "levels/Guide";
constexpr const char* kDemoPath = "levels/GuideDemo";
// Off camera: the panel shows the figure.
const Engine::Vector3 kDemoPlace{100, 0, 0};
// The 4 x 4 figure frame on a 600 px square of the card.
constexpr float kPixelsPerUnit = 150;

// Makes a new material per call, so changing the colour of one leaves the others alone.
std::shared_ptr<Engine::Material> LineMaterial(const char* name, Engine::Color color) {
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->mainTexture = Engine::Sprite::Load("sprites/lines/solid");
    return material;
}

Engine::GameObject* BuildDemo(Engine::Transform* parent) {
    auto record = Core::LevelFile::Load(kFigure);
    if (!record) {
        Engine::Debug::LogError(Engine::Format("GuideBox: the figure '{0}' did not load", kFigure));
        // A failed load still yields an object, so whoever instantiates the template gets
        // something to hold. It has no LevelInBox component, and the guide shows no figure.
        return Engine::GameObject::Create("LevelInBox", parent);
    }
    Core::LevelInBox* level = Core::LevelInBox::Build(*record, parent);
    level->hintMaterial = LineMaterial("GuideHint", Engine::Color(1.0f, 0.78f, 0.35f, 1));
    level->correctMaterial = LineMaterial("GuideCorrect", Engine::Color::FromRgba32(129, 178, 154));
    // An outline of its own: the shared one takes each background's colour in play.
    auto outline = LineMaterial("GuideOutline", Engine::Color::FromRgba32(200, 207, 222));
    // Either Ref may come back null, hence both checks. The edges share one outline material, so a
    // change to it shows on all of them.
    for (const auto& ref : level->listGreyEdges)
        if (Core::GreyEdge* grey = ref.Get())
            if (Engine::LineRenderer* line = grey->lineRenderer.Get()) line->sharedMaterial = outline;
    // Moved after the build, so the whole figure goes along with its root.
    level->transform()->SetPosition(kDemoPlace);
    return level->gameObject();
}

Engine::GameObject* Build(Engine::Transform* parent, const Engine::Template* demo) {
    Engine::Canvas* canvas = Root("GuideBox", parent);
    auto* box = canvas->gameObject()->AddComponent<GuideBox>();
    box->canvas = canvas;
    box->orderInLayer = kGuideOrder;
    // The box gets the template, not a finished figure.
    box->levelInBoxTemplate = demo;
    // The classic and challenge draw fields leave lifting the finger a loss.
    box->newGameplay = false;

    // The same dark tone as kDim but at 0.85 alpha, so the screen underneath stays faintly
    // visible.
    Cover("Backdrop", canvas->transform(), Engine::Color(0.08f, 0.09f, 0.16f, 0.85f));
    Engine::Image* card = Card("Card", canvas->transform(), {0, 0}, {900, 1240});
    Engine::Transform* c = card->transform();
    Text("Title", c, kTop, {0, -100}, {700, 110}, "How to play", 72, Engine::FontStyle::Bold);

    Engine::GameObject* view = UI::NewElement("Demo", c, {600, 600});
    UI::Place(view, kCentre, {0, 130}, {600, 600});
    auto* mirror = view->AddComponent<WorldPanelView>();
    mirror->pixelsPerUnit = kPixelsPerUnit;

    Engine::Label* rule = Text("Document", c, kBottom, {0, 330}, {780, 200}, GuideBox::kRuleNoLift, 48);
    rule->raycastTarget = false;
    box->document = rule;

    auto* back = canvas->gameObject()->AddComponent<Ostrel::UI::InterAdBackButton>();
    auto* ok = Pill("CloseButton", c, kBottom, {0, 140}, {460, 150}, "Got it", kGreen, 60);
    // The OK button asks for the interstitial first and then closes the box.
    ok->onClick.AddPersistentListener(
        [box, back] {
            back->ShowInterstitialAd();
            box->Close();
        },
        box);
    // The back route closes the box too, through a callback on the component instead of a button
    // listener.
    back->onBack = [box] { box->Close(); };

    Vantix::Tweening::UIPanelAnimation* panel = Layout::PopIn(*box, canvas, c, 0.8f, 0.4f);
    panel->onComplete.AddPersistentListener([box] { box->OnOpenComplete(); }, box);

    // The figure is made when the box wakes, after this builder.
    mirror->source = [box] { return box->tutorialTrans.Get(); };
    return canvas->gameObject();
}

}  // namespace

void RegisterGuideBox() {
    // The demo has to be registered first, because the box template captures the returned pointer
    // and passes it on with each build.
    const Engine::Template* demo = Engine::Resources::RegisterTemplate(kDemoPath, &BuildDemo);
    Vantix::Features::RegisterBoxTemplate<GuideBox>(
        [demo](Engine::Transform* parent) { return Build(parent, demo); });
}

}  // namespace Ostrel::Box::HomeLayout
