/*
 * Builds the object trees of the message popup, the notice popup, the toast and the scene
 * transition in code, and registers each builder under its template path. A builder makes a root
 * canvas, adds the component that drives it, creates the visible pieces and stores them in that
 * component's fields, then returns the canvas object. Register has to run before these paths are
 * requested. It also adds the "UI" sorting layer that the toast and the transition name for their
 * canvases.
 */
#include "framework/popups/layouts/PopupLayouts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/MessagePopup.h"
#include "framework/popups/NoticePopup.h"
#include "framework/popups/SceneTransition.h"
#include "framework/popups/ToastObject.h"
#include "framework/popups/layouts/PopupKit.h"

namespace PopupLayouts {

namespace UI = Engine::UI;
using namespace PopupKit;

namespace {

// The toast's state machine: one "Toast" state of 2 s, which Show speeds up to its duration.
std::shared_ptr<const Engine::AnimatorController> ToastController() {
    // Built on the first call and then shared by every toast; it is handed out as const because a
    // change would affect them all.
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>();
        c->name = "Toast";
        Engine::AnimatorLayer layer;
        layer.name = "Base Layer";
        Engine::AnimatorState state;
        state.name = "Toast";
        state.length = 2.0f;
        layer.states.push_back(state);
        // Has to match the name of the state above, since the layer finds its starting state by
        // this string.
        layer.defaultState = "Toast";
        c->layers.push_back(layer);
        return std::shared_ptr<const Engine::AnimatorController>(c);
    }();
    return controller;
}

// Side of the square hole when the mask's scale is 1; the mask element is created at the same
// size.
constexpr float kHole = 400;
// Thickness of the panels around the hole. It must exceed the screen's half diagonal, about 1100
// at 1080x1920, so that no corner shows at any rotation.
constexpr float kReach = 4000;

// The overlay's cover with a square hole the size of the mask: the mask's scale opens and closes
// the hole and its rotation turns it, so a shrinking mask covers the screen.
class HoleCover : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> hole;
    Engine::Ref<Engine::Transform> frame;
    Engine::Ref<Engine::RectTransform> sides[4];

    // Runs after the frame's Update calls, so the cover follows the mask's scale and rotation as
    // set in this frame, not the previous one.
    void LateUpdate() override {
        Engine::Transform* h = hole.Get();
        Engine::Transform* f = frame.Get();
        if (!h || !f) return;
        // Only the rotation is copied to the frame, and the panels turn with it as its children.
        // The scale is turned into panel positions below, because scaling the frame would shrink
        // the panels along with the hole.
        f->SetLocalRotation(h->localRotation());
        // Half the hole's side: scale 1 gives 200 and scale 0.5 gives 100. A negative scale, as
        // from an overshooting tween, counts as 0. Only x is read, so the hole stays square.
        const float half = kHole * std::max(h->localScale().x, 0.0f) * 0.5f;
        // Centres of the top, bottom, left and right panels, in the same order as the sizes below.
        // With half at 200 the top panel is centred at 2200 and spans 200 to 4200, so its inner
        // edge lies on the hole's edge.
        const Engine::Vector2 at[4] = {{0, half + kReach * 0.5f},
                                       {0, -half - kReach * 0.5f},
                                       {-half - kReach * 0.5f, 0},
                                       {half + kReach * 0.5f, 0}};
        // Top and bottom run the full width, while left and right are only as tall as the hole and
        // fill the gap between them. At scale 0 the side panels have no height and the other two
        // meet in the middle, closing the cover.
        const Engine::Vector2 size[4] = {
            {2 * kReach, kReach}, {2 * kReach, kReach}, {kReach, 2 * half}, {kReach, 2 * half}};
        for (int i = 0; i < 4; ++i)
            if (Engine::RectTransform* side = sides[i].Get())
                UI::Place(side->gameObject(), kCentre, at[i], size[i]);
    }
};

void AddUiSortingLayer() {
    // SetLayers takes the whole list, so the existing layers are copied and kept. "UI" goes last,
    // which draws it over the others, and the check keeps a repeated call from adding it twice.
    std::vector<std::string> layers = Engine::SortingLayer::Layers();
    if (std::find(layers.begin(), layers.end(), "UI") != layers.end()) return;
    layers.push_back("UI");
    Engine::SortingLayer::SetLayers(std::move(layers));
}

}  // namespace

Engine::GameObject* BuildMessagePopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("MessagePopup", parent);
    auto* popup = canvas->gameObject()->AddComponent<MessagePopup>();
    popup->popupName = "MessagePopup";
    Backdrop(canvas->transform());
    Engine::Image* card = Card("Bg", canvas->transform(), {0, 0}, {800, 760});
    // The card alone is handed over as the background, so moving or scaling it leaves the backdrop
    // in place.
    popup->bg = card->transform();
    Engine::Transform* c = card->transform();
    popup->_titleTxt = Text("Title", c, kTop, {0, -120}, {720, 110}, "", 72, Engine::FontStyle::Bold);
    popup->_messageTxt =
        Text("Message", c, kCentre, {0, 20}, {700, 300}, "", 46, Engine::FontStyle::Normal, kSoftInk);
    auto* ok = Pill("OkButton", c, kBottom, {0, 130}, {460, 150}, "OK", kBlue, 60);
    // The captured popup sits on the canvas that also holds this button, so the pointer lasts as
    // long as the button's own tree.
    ok->onClick.AddPersistentListener([popup] { popup->OnClickButton(); }, popup);
    return canvas->gameObject();
}

Engine::GameObject* BuildNoticePopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("PopUpPanel", parent);
    auto* popup = canvas->gameObject()->AddComponent<NoticePopup>();
    // The popup's name, its object's name and its registered path are set separately; changing one
    // does not change the others.
    popup->popupName = "Notice";
    popup->popPushTime = 0.25f;
    // The group sits on the canvas root, so its alpha fades the backdrop and the card together.
    popup->canvasGroup = Group(canvas->gameObject());
    Backdrop(canvas->transform());
    Engine::Image* card = Card("Main", canvas->transform(), {0, 0}, {800, 720});
    popup->gMain = card->gameObject();
    Engine::Transform* c = card->transform();
    Engine::Image* badge = UI::NewImage("Badge", c, {150, 150}, kOrange, Art("card"));
    UI::Place(badge->gameObject(), kTop, {0, 0}, {150, 150});
    // The badge is a child of the card and moves with it, but takes no touches.
    badge->raycastTarget = false;
    Text("Mark", badge->transform(), kCentre, {0, 6}, {150, 150}, "!", 96, Engine::FontStyle::Bold,
         Engine::Color::White());
    popup->titleText = Text("Title", c, kTop, {0, -150}, {720, 100}, "", 72, Engine::FontStyle::Bold);
    popup->messageText =
        Text("Message", c, kCentre, {0, 10}, {700, 240}, "", 46, Engine::FontStyle::Normal, kSoftInk);
    auto* ok = Pill("OkButton", c, kBottom, {0, 130}, {460, 150}, "OK", kOrange, 60);
    ok->onClick.AddPersistentListener([popup] { popup->OnClickButton(); }, popup);
    return canvas->gameObject();
}

Engine::GameObject* BuildToast(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("Toast", parent);
    canvas->sortingLayerName = "UI";
    // Within the "UI" layer the toast stays below the scene transition at 32000, so a transition
    // covers it.
    canvas->sortingOrder = 30000;
    auto* toast = canvas->gameObject()->AddComponent<ToastObject>();
    Engine::Image* bg = UI::NewImage("Bg", canvas->transform(), {900, 150},
                                     Engine::Color(0.16f, 0.17f, 0.24f, 0.92f), Art("toast"));
    UI::Place(bg->gameObject(), {0.5f, 0}, {0, 360}, {900, 150});
    bg->type = Engine::ImageType::Sliced;
    for (float& b : bg->border) b = 70;
    // The toast's background lets touches through to the screen beneath.
    bg->raycastTarget = false;
    toast->bg = bg;
    toast->text = Text("Text", bg->transform(), kCentre, {0, 0}, {840, 130}, "", 44,
                       Engine::FontStyle::Normal, Engine::Color::White());
    auto* animator = canvas->gameObject()->AddComponent<Engine::Animator>();
    animator->SetController(ToastController());
    toast->animator = animator;
    return canvas->gameObject();
}

Engine::GameObject* BuildSceneTransition(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("SceneTransition", parent);
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = 32000;
    auto* overlay = canvas->gameObject()->AddComponent<SceneTransition>();
    overlay->canvas = canvas;
    // An element without an image: it is never drawn, and only its scale and rotation matter,
    // which HoleCover reads each frame.
    Engine::GameObject* mask = UI::NewElement("Mask", canvas->transform(), {kHole, kHole});
    UI::Place(mask, kCentre, {0, 0}, {kHole, kHole});
    overlay->mask = mask->transform();
    auto* cover = canvas->gameObject()->AddComponent<HoleCover>();
    cover->hole = mask->transform();
    Engine::GameObject* frame = UI::NewElement("Cover", canvas->transform(), {kHole, kHole});
    UI::Place(frame, kCentre, {0, 0}, {kHole, kHole});
    cover->frame = frame->transform();
    // The size given here is provisional; HoleCover places and sizes the panels on its first
    // LateUpdate. As they take touches, input is blocked wherever the screen is covered.
    for (auto& side : cover->sides) {
        Engine::Image* panel = UI::NewImage("Side", frame->transform(), {kHole, kHole}, kBlue);
        panel->raycastTarget = true;
        side = UI::Rect(panel->gameObject());
    }
    // Created after the cover so that it draws over the panels, and a sibling of the mask so that
    // the mask's scale does not shrink it.
    Engine::Image* icon =
        UI::NewImage("Icon", canvas->transform(), {320, 320}, Engine::Color::White(), Art("icon"));
    UI::Place(icon->gameObject(), kCentre, {0, 0}, {320, 320});
    icon->raycastTarget = false;
    icon->gameObject()->SetActive(false);
    overlay->icon = icon->transform();
    // The overlay starts with its canvas off, so a new copy neither shows nor covers anything
    // until the canvas is enabled.
    canvas->SetEnabled(false);
    return canvas->gameObject();
}

void Register() {
    // Comes first so that the layer exists before a registered builder can be asked for a canvas
    // that names it.
    AddUiSortingLayer();
    // The two popups are registered with their class as well as their path; the toast and the
    // transition below need only a path and a builder.
    BasePopup::RegisterTemplate<MessagePopup>(MESSAGE_POPUP, &BuildMessagePopup);
    BasePopup::RegisterTemplate<NoticePopup>(NoticePopup::PATH, &BuildNoticePopup);
    Engine::Resources::RegisterTemplate(TOAST, &BuildToast);
    Engine::Resources::RegisterTemplate(SCENE_TRANSITION, &BuildSceneTransition);
}

}  // namespace PopupLayouts
