/*
 * Builds the developer tools' UI in code and registers what it needs. Each builder creates its
 * objects under the given parent, adds the tool's component, fills in its references and binds the
 * buttons. The debug and hand canvases rely on the "Overlay" sorting layer, which Register adds,
 * for their place above the other layers. The cheat popup's builder is also registered as a
 * template under the popup's resource path.
 */
#include "template/devtools/layouts/DevToolsLayouts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "screens/play/CheatButton.h"
#include "template/devtools/CheatPopup.h"
#include "template/devtools/DebugCanvas.h"
#include "template/devtools/HandPointer.h"
#include "template/devtools/ParticleImages.h"
#include "template/devtools/PointerTrigger.h"
#include "template/devtools/Test.h"
#include "template/records/config/GameConst.h"

namespace DevToolsLayouts {

namespace UI = Engine::UI;
using namespace PopupKit;
using Engine::Color;
using Engine::Vector2;
using Vantix::Tools::UI::SimpleButton;

namespace {

const Color kConsole{0.10f, 0.11f, 0.18f, 0.62f};
const Color kConsoleText{0.86f, 0.95f, 0.88f, 1};
const Color kDevPurple{0.55f, 0.42f, 0.85f, 1};
const Color kErrorRed{0.86f, 0.26f, 0.30f, 1};
// Anchor coordinates run from the bottom left, so y 1 is the top edge.
const Vector2 kTopLeft{0, 1};

// Puts the canvas on the layer that Register appends last; within that layer the order decides, so
// the hand at 1000 is drawn over the console at 900.
Engine::Canvas* TopCanvas(const char* name, Engine::Transform* parent, int order) {
    Engine::Canvas* canvas = UI::NewCanvas(name, order, parent);
    canvas->sortingLayerName = "Overlay";
    return canvas;
}

std::shared_ptr<Engine::Sprite> Effect(const char* name) {
    return Engine::Sprite::Load(std::string("sprites/effects/") + name);
}

// A row of the developer popup: its name and a one-line number field.
Engine::InputField* NumberRow(Engine::Transform* card, float y, const char* name, const char* hint) {
    Text(std::string(name) + "Label", card, kCentre, {-250, y}, {280, 110}, name, 52, Engine::FontStyle::Bold)
        ->alignment = Engine::TextAnchor::MiddleLeft;
    Engine::Image* box = UI::NewImage(std::string(name) + "Input", card, {440, 120},
                                      Color(0.95f, 0.96f, 1.0f, 1), Art("card"));
    UI::Place(box->gameObject(), kCentre, {150, y}, {440, 120});
    box->type = Engine::ImageType::Sliced;
    // Keeps the corners unstretched: two borders of 50 take 100 of the field's 120 units of
    // height, so a lower box would need a smaller border.
    for (float& b : box->border) b = 50;
    Engine::InputField* input =
        TextField(box, {380, 100}, hint, 50, 44, kSoftInk, Engine::TextAnchor::MiddleLeft);
    // Ten characters are enough for the largest 32-bit int, 2147483647.
    input->characterLimit = 10;
    return input;
}

}  // namespace

Engine::GameObject* BuildDebugCanvas(Engine::Transform* parent) {
    Engine::Canvas* canvas = TopCanvas("DebugCanvas", parent, kOverlayOrder);
    auto* overlay = canvas->gameObject()->AddComponent<DebugCanvas>();
    // A console strip along the bottom edge, over the banner ad's strip: the play screens have no
    // other room clear of the figure and their buttons. Touches beside its button reach the screen.
    Engine::Image* panel = Card("Console", canvas->transform(), {0, 0}, {1060, 172}, kConsole);
    // Replaces the position given to Card with one at the bottom edge: at y 88, with half its
    // height being 86, the panel clears the edge by 2 units.
    UI::Place(panel->gameObject(), kBottom, {0, 88}, {1060, 172});
    for (float& b : panel->border) b = 40;
    panel->raycastTarget = false;
    // The text box is 780 by 160 about a point 410 in from the left and 86 down, half the panel's
    // height, which leaves margins of 20 at the left and 6 above and below.
    Engine::Label* log = Text("DebugText", panel->transform(), kTopLeft, {410, -86}, {780, 160}, "", 26,
                              Engine::FontStyle::Normal, kConsoleText);
    log->alignment = Engine::TextAnchor::UpperLeft;
    overlay->debugText = log;
    SimpleButton* hide =
        Pill("HideButton", panel->transform(), {1, 0.5f}, {-115, 0}, {170, 96}, "Hide", kGrey, 40);
    hide->onClick.AddPersistentListener([overlay] { overlay->OnClickButtonHide(); }, overlay);
    return canvas->gameObject();
}

HandPointer* BuildHandPointer(Engine::Transform* parent) {
    Engine::Canvas* canvas = TopCanvas("HandPointer", parent, kHandOrder);
    // The catcher: every press and release of the screen, except where the element beneath follows
    // the pointer's moves itself.
    auto* catcher = UI::NewElement("Catcher", canvas->transform())->AddComponent<PassThroughCatcher>();
    UI::Fill(catcher->gameObject());
    catcher->color = Color(1, 1, 1, 0);
    catcher->raycastTarget = true;
    // HandPointer shares the catcher's object with PointerTrigger, which receives the five pointer
    // events and forwards each through the functions bound below.
    auto* hand = catcher->gameObject()->AddComponent<HandPointer>();
    hand->canvas = canvas;
    auto* trigger = catcher->gameObject()->AddComponent<PointerTrigger>();
    trigger->pointerEnter = [hand](Engine::PointerEventData& e) { hand->PointerEnter(e); };
    trigger->pointerDown = [hand](Engine::PointerEventData& e) { hand->OnPointerDown(e); };
    trigger->pointerUp = [hand](Engine::PointerEventData& e) { hand->OnPointerUp(e); };
    trigger->beginDrag = [hand](Engine::PointerEventData& e) { hand->BeginDrag(e); };
    trigger->pointerMove = [hand](Engine::PointerEventData& e) { hand->OnPointerMove(e); };

    // The fingertip of the picture is its pivot, so the hand points where the pointer is.
    Engine::Image* picture =
        UI::NewImage("HandImage", canvas->transform(), {120, 140}, Color::White(), Effect("hand"));
    // The point 50 from the left and 5 from the top becomes the pivot. Pivot y counts from the
    // bottom, hence 1 - 5/140, about 0.96, while x is 50/120, about 0.42.
    UI::Place(picture->gameObject(), kCentre, {0, 0}, {120, 140}, {50.0f / 120.0f, 1 - 5.0f / 140.0f});
    picture->raycastTarget = false;
    // Shown at the pointer once it first moves.
    picture->gameObject()->SetActive(false);
    hand->handImage = picture->rectTransform();

    Engine::GameObject* burst = UI::NewElement("ClickEfx", picture->transform(), {0, 0});
    // The same fingertip point as the pivot above, measured from the top left corner with y
    // upwards, hence -5. Change the two together, or the burst leaves the fingertip.
    UI::Place(burst, kTopLeft, {50, -5}, {0, 0});
    auto* particles = burst->AddComponent<Engine::ParticleSystem>();
    // Stepped by its image view; a camera would draw it in the world instead.
    particles->SetEnabled(false);
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 0.4f;
    // No steady emission, so the particles come from the burst entry alone.
    particles->rateOverTime = 0;
    particles->bursts = {{0, 14, 1, 0.01f}};
    particles->startLifetime = {0.25f, 0.45f};
    particles->startSpeed = {320, 560};
    particles->startSize = {44, 76};
    particles->startColor = {Color(1.0f, 0.85f, 0.35f, 1), Color(0.45f, 0.70f, 1.0f, 1)};
    particles->maxParticles = 48;
    auto* view = burst->AddComponent<ParticleImages>();
    // The view finds its system through this reference, not by searching its own object; while it
    // is unset, the view's Update does nothing.
    view->system = particles;
    view->sprite = Effect("spark");
    burst->SetActive(false);
    hand->clickEfx = particles;
    return hand;
}

Engine::GameObject* BuildCheatPopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("CheatPopup", parent);
    Backdrop(canvas->transform());
    Engine::Image* card = Card("Main", canvas->transform(), {0, 80}, {940, 1200});
    Engine::Transform* c = card->transform();
    Text("Title", c, kTop, {0, -100}, {700, 110}, "Developer", 72, Engine::FontStyle::Bold);
    // The popup's fields before its creation hooks run, so Awake binds the buttons.
    auto* popup = canvas->gameObject()->AddComponent<CheatPopup>();
    popup->popupName = "CheatPopup";
    // Rows are 150 units apart, at 340, 190 and 40; with fields 120 high that leaves gaps of 30.
    popup->goldInput = NumberRow(c, 340, "Gold", "gold");
    popup->ticketInput = NumberRow(c, 190, "Tickets", "tickets");
    popup->levelInput = NumberRow(c, 40, "Level", "level");
    Engine::Label* error =
        Text("ErrorText", c, kCentre, {0, -70}, {840, 90}, "", 36, Engine::FontStyle::Bold, kErrorRed);
    popup->errorText = error;
    popup->cheatButton = Pill("CheatButton", c, kCentre, {0, -190}, {560, 140}, "Apply", kBlue, 58);
    Text("FeaturesLabel", c, kCentre, {0, -320}, {840, 70}, "Other developer popups", 38,
         Engine::FontStyle::Normal, kSoftInk);
    // Three buttons 260 wide at steps of 290 leave gaps of 30.
    popup->skinButton = Pill("SkinButton", c, kCentre, {-290, -430}, {260, 120}, "Skin", kDevPurple, 44);
    popup->piggyBankButton =
        Pill("PiggyBankButton", c, kCentre, {0, -430}, {260, 120}, "Piggy", kDevPurple, 44);
    popup->piratePassButton =
        Pill("PiratePassButton", c, kCentre, {290, -430}, {260, 120}, "Pass", kDevPurple, 44);
    popup->closeButton = CloseCross(c);
    return canvas->gameObject();
}

// Both kinds of play screen get the same three buttons; the flag only chooses whether the outer
// two step through normal or challenge levels. The jump and guide components sit on the row
// itself, so the listeners' raw pointers last as long as the buttons under it.
Engine::GameObject* BuildJumpRow(Engine::Transform* hud, bool classic) {
    Engine::GameObject* row = UI::NewElement("DevJumpRow", hud, {640, 110});
    UI::Place(row, kTop, {0, -330}, {640, 110});
    auto* jumps = row->AddComponent<Ostrel::UI::CheatButton>();
    auto* test = row->AddComponent<Ostrel::Test::Test>();
    // Buttons 200 wide at steps of 220 fill the row exactly: 3 x 200 plus two gaps of 20 is 640.
    SimpleButton* previous =
        Pill("PreviousLevel", row->transform(), kCentre, {-220, 0}, {200, 110}, "Prev", kDevPurple, 44);
    SimpleButton* guide =
        Pill("GuideTest", row->transform(), kCentre, {0, 0}, {200, 110}, "Guide", kGrey, 44);
    SimpleButton* next =
        Pill("NextLevel", row->transform(), kCentre, {220, 0}, {200, 110}, "Next", kDevPurple, 44);
    if (classic) {
        previous->onClick.AddPersistentListener([jumps] { jumps->PreviousNormalLevel(); }, jumps);
        next->onClick.AddPersistentListener([jumps] { jumps->NextNormalLevel(); }, jumps);
    } else {
        previous->onClick.AddPersistentListener([jumps] { jumps->PreviousChallengeLevel(); }, jumps);
        next->onClick.AddPersistentListener([jumps] { jumps->NextChallengeLevel(); }, jumps);
    }
    guide->onClick.AddPersistentListener([test] { test->Generate(); }, test);
    return row;
}

// Each part checks before it adds, so a repeated call changes nothing. The layer list is copied,
// extended and set back whole, which keeps the existing layers and their order; being last is what
// puts "Overlay" on top.
void Register() {
    // The tools' own layer, drawn over every other, the template's "UI" included.
    std::vector<std::string> layers = Engine::SortingLayer::Layers();
    if (std::find(layers.begin(), layers.end(), "Overlay") == layers.end()) {
        layers.push_back("Overlay");
        Engine::SortingLayer::SetLayers(std::move(layers));
    }
    // Lookup and registration must use the same key, or the template would be registered again on
    // each call.
    if (!Engine::Resources::FindTemplate(GameConst::Popup::CHEAT))
        BasePopup::RegisterTemplate<CheatPopup>(GameConst::Popup::CHEAT, &BuildCheatPopup);
}

}  // namespace DevToolsLayouts
