/*
 * Builds the profile popup and its two kinds of cells in code and registers the builders as
 * templates. Register has to run before a popup is built, because BuildProfilePopup looks the cell
 * templates up by key and hands them to the popup, which makes the cells later. Each builder
 * creates the elements, adds the component and fills its refs; sprites and texts that depend on
 * the player are left empty or as placeholders for LoadData. Creation order matters throughout,
 * since later siblings lie over earlier ones.
 */
#include "template/profile/layouts/ProfileLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/popups/layouts/PopupKit.h"
#include "template/profile/AvatarItem.h"
#include "template/profile/FrameItem.h"
#include "template/profile/ProfilePopup.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/FrameImageSO.h"
#include "template/records/config/GameConst.h"
#include "template/records/stored/ProfileMgr.h"

namespace ProfileLayouts {

namespace UI = Engine::UI;
using namespace PopupKit;
using Engine::Color;
using Engine::Vector2;
using Vantix::Tools::UI::SimpleButton;

namespace {

const Color kTile{0.94f, 0.95f, 0.99f, 1};
const Color kPicked{0.80f, 0.87f, 1.0f, 1};
const Color kGreen{0.36f, 0.78f, 0.52f, 1};
const Color kBar{0.90f, 0.92f, 0.97f, 1};

std::shared_ptr<Engine::Sprite> Sprite(const std::string& path) {
    return Engine::Sprite::Load(path);
}

// Makes a nine-sliced picture with one border width on the four sides, so the corners keep their
// shape at different sizes. For the pill shapes of the tab bar the border is half the height: 55
// for 110 and 48 for 96.
Engine::Image* Rounded(const char* name, Engine::Transform* parent, Vector2 at, Vector2 size, Color color,
                       const char* art = "card", float border = 60) {
    Engine::Image* image = Picture(name, parent, kCentre, at, size, Art(art), color);
    image->type = Engine::ImageType::Sliced;
    for (float& b : image->border) b = border;
    return image;
}

// A statistic of the general panel: its value over its caption on a pale tile.
Engine::Label* Stat(Engine::Transform* panel, const char* name, Vector2 at, const char* caption) {
    // With tiles of 400 by 190, the columns at -210 and 210 leave a gap of 20 between them, and so
    // do the rows at -130 and -340.
    Engine::Image* tile = Rounded(name, panel, at, {400, 190}, kTile);
    Engine::Label* value =
        Text("Value", tile->transform(), kCentre, {0, 26}, {380, 90}, "0", 68, Engine::FontStyle::Bold);
    Text("Caption", tile->transform(), kCentre, {0, -48}, {380, 60}, caption, 38, Engine::FontStyle::Normal,
         kSoftInk);
    // The value label goes back to the caller, because the popup writes the number into it; the
    // caption stays fixed.
    return value;
}

// A cell's frame: a pale tile, a highlight behind it when selected, and a whole-cell button.
struct Cell {
    // Plain pointers used only while a cell is being built; the item keeps its own refs.
    Engine::GameObject* root;
    Engine::Transform* content;
    Engine::Image* selectedBg;
    Engine::Image* selectedImage;
    Engine::Image* lockImage;
    SimpleButton* button;
};

Cell NewCell(const char* name, Engine::Transform* parent) {
    // Fully transparent, but it spans the whole cell and carries the button, so a press between
    // the pictures counts too.
    Engine::Image* hit = UI::NewImage(name, parent, {190, 190}, Color(1, 1, 1, 0));
    UI::Place(hit->gameObject(), kCentre, {0, 0}, {190, 190});
    Engine::GameObject* content = UI::NewElement("Content", hit->transform());
    UI::Fill(content);
    // The four nulls are filled in two steps: the background and the button here, the lock and the
    // tick in FinishCell.
    Cell cell{hit->gameObject(), content->transform(), nullptr, nullptr, nullptr, nullptr};
    Engine::Image* tile = Rounded("Tile", content->transform(), {0, 0}, {184, 184}, kTile, "card", 50);
    // Created after the tile and before the pictures, so it covers the tile but stays under the
    // avatar and frame. At 190 against 184 it also shows 3 units past the tile on each side.
    cell.selectedBg = Rounded("SelectedBg", content->transform(), {0, 0}, {190, 190}, kPicked, "card", 50);
    cell.selectedBg->gameObject()->SetActive(false);
    auto* button = hit->gameObject()->AddComponent<SimpleButton>();
    button->_content = content->transform();
    button->targetGraphic = tile;
    cell.button = button;
    return cell;
}

// The lock and tick over a cell's pictures, handed to its item with the rest of the cell.
void FinishCell(Cell& cell, ProfileItem* item) {
    // Called after the cell's pictures are made, so the lock and the tick lie on top. They sit in
    // different corners, lower right and upper right, and can show together.
    cell.lockImage =
        Picture("Lock", cell.content, {1, 0}, {-34, 34}, {56, 56}, Sprite("sprites/profile/lock"));
    cell.lockImage->gameObject()->SetActive(false);
    cell.selectedImage =
        Picture("Tick", cell.content, {1, 1}, {-30, -30}, {54, 54}, Sprite("sprites/shop/tick"));
    cell.selectedImage->gameObject()->SetActive(false);
    item->selectedBg = cell.selectedBg;
    item->lockImage = cell.lockImage;
    item->selectedImage = cell.selectedImage;
    // ProfileItem::Awake attaches the click listener through this ref, so it has to be set before
    // Awake runs.
    item->btn = cell.button;
}

// The editor's avatar or frame grid, inside the masked area it slides through.
Engine::Transform* CellPanel(const char* name, Engine::Transform* area, float x) {
    Engine::GameObject* panel = UI::NewElement(name, area, {860, 520});
    // Anchored to the middle of the area's left edge, so x is the grid's centre measured from that
    // edge, the same scale ProfilePopup uses for its slides.
    UI::Place(panel, {0, 0.5f}, {x, 0}, {860, 520});
    auto* grid = panel->AddComponent<Engine::GridLayout>();
    grid->cellSize = {190, 190};
    grid->spacing = {20, 24};
    // Four columns take 4 x 190 + 3 x 20 = 820 of the 860 width. Two rows with the top padding
    // take 20 + 190 + 24 + 190 = 424 of the 520 height.
    grid->columns = 4;
    grid->paddingTop = 20;
    grid->fitHeight = false;
    return panel->transform();
}

}  // namespace

Engine::GameObject* BuildAvatarItem(Engine::Transform* parent) {
    Cell cell = NewCell("AvatarItem", parent);
    auto* item = cell.root->AddComponent<AvatarItem>();
    // The avatar is made before the frame, so the larger frame lies over its edge. Both start
    // without a sprite and get one when the cell is loaded.
    item->icon = Picture("Icon", cell.content, kCentre, {0, 0}, {136, 136}, nullptr);
    item->frameIcon = Picture("Frame", cell.content, kCentre, {0, 0}, {172, 172}, nullptr);
    FinishCell(cell, item);
    return cell.root;
}

Engine::GameObject* BuildFrameItem(Engine::Transform* parent) {
    Cell cell = NewCell("FrameItem", parent);
    auto* item = cell.root->AddComponent<FrameItem>();
    // The same layering as in the avatar cell, but here the frame is the item's own icon and the
    // avatar is the extra picture.
    item->avatarIcon = Picture("Avatar", cell.content, kCentre, {0, 0}, {136, 136}, nullptr);
    item->icon = Picture("Icon", cell.content, kCentre, {0, 0}, {172, 172}, nullptr);
    FinishCell(cell, item);
    return cell.root;
}

// Builds the popup from back to front: backdrop, card, shared avatar, general panel, editor. It
// starts with the general panel showing and the avatar tab open, the state that ProfilePopup's
// flags begin with.
Engine::GameObject* BuildProfilePopup(Engine::Transform* parent) {
    Engine::Canvas* canvas = Root("ProfilePopup", parent);
    auto* popup = canvas->gameObject()->AddComponent<ProfilePopup>();
    popup->popupName = "ProfilePopup";
    popup->avatarImageSO = AvatarImageSO::Load();
    popup->frameImageSO = FrameImageSO::Load();
    // Found by key, so both cell templates must already be registered; a null here would leave the
    // grid empty.
    popup->avatarItemTemplate = Engine::Resources::FindTemplate(AVATAR_ITEM);
    popup->frameItemTemplate = Engine::Resources::FindTemplate(FRAME_ITEM);
    // These must agree with the starting colours of the two tab labels below, white for the open
    // tab and soft ink for the other.
    popup->selectedColor = Color::White();
    popup->normalColor = kSoftInk;
    Backdrop(canvas->transform());

    Engine::Image* card = Card("Bg", canvas->transform(), {0, 0}, {960, 1480});
    // The card takes pointer hits itself, so a press on its empty parts does not reach what lies
    // behind it. The ribbon is only decoration and lets them through.
    card->raycastTarget = true;
    popup->bg = card;
    Engine::Transform* c = card->transform();
    Engine::Image* ribbon = UI::NewImage("Ribbon", c, {620, 150}, kBlue, Art("pill"));
    UI::Place(ribbon->gameObject(), kTop, {0, 0}, {620, 150});
    ribbon->type = Engine::ImageType::Sliced;
    for (float& b : ribbon->border) b = 60;
    ribbon->raycastTarget = false;
    Text("Title", ribbon->transform(), kCentre, {0, 4}, {580, 130}, "Profile", 72, Engine::FontStyle::Bold,
         Color::White());
    popup->closeButton = CloseCross(c);

    // The avatar in its frame, shown on both panels.
    Engine::GameObject* avatar = UI::NewElement("Avatar", c, {380, 380});
    // A child of the card and not of a panel, so switching between the general panel and the
    // editor leaves it visible.
    UI::Place(avatar, kTop, {0, -330}, {380, 380});
    popup->avatarImage = Picture("AvatarImage", avatar->transform(), kCentre, {0, 0}, {290, 290}, nullptr);
    popup->avatarFrame = Picture("AvatarFrame", avatar->transform(), kCentre, {0, 0}, {370, 370}, nullptr);

    // General panel: who the player is and how they play.
    Engine::GameObject* general = UI::NewElement("GeneralPanel", c, {960, 1480});
    UI::Fill(general);
    popup->generalPanel = general;
    Engine::Transform* g = general->transform();
    popup->nameText = Text("Name", g, kCentre, {0, 170}, {820, 90}, "", 64, Engine::FontStyle::Bold);
    // Starts with the fallback flag, which stays when LoadData finds no sprite for the player's
    // country.
    popup->countryImage =
        Picture("Country", g, kCentre, {-190, 86}, {84, 56}, Sprite(ProfileMgr::FALLBACK_FLAG));
    popup->userIdText =
        Text("UserId", g, kCentre, {60, 86}, {400, 64}, "ID: ", 44, Engine::FontStyle::Normal, kSoftInk);
    popup->userIdText->alignment = Engine::TextAnchor::MiddleLeft;
    Text("Since", g, kCentre, {-130, 20}, {240, 60}, "Since", 40, Engine::FontStyle::Normal, kSoftInk)
        ->alignment = Engine::TextAnchor::MiddleRight;
    popup->dateCreateText =
        Text("DateCreate", g, kCentre, {130, 20}, {240, 60}, "", 40, Engine::FontStyle::Bold, kSoftInk);
    popup->dateCreateText->alignment = Engine::TextAnchor::MiddleLeft;
    popup->levelText = Stat(g, "Level", {-210, -130}, "Level");
    popup->winText = Stat(g, "Wins", {210, -130}, "Wins");
    popup->firstTryWinText = Stat(g, "FirstTryWins", {-210, -340}, "First-try wins");
    popup->fennosRemoveText = Stat(g, "Removed", {210, -340}, "Pieces removed");
    // Placed on the card at the same spot and size as the editor's Save button, so the two take
    // turns there; the popup switches this one on and off itself.
    popup->editButton = Pill("EditButton", c, kBottom, {0, 130}, {440, 140}, "Edit", kBlue);

    // Editor panel: the name, then the avatar and frame grids behind their tabs.
    Engine::GameObject* editor = UI::NewElement("EditorPanel", c, {960, 1480});
    UI::Fill(editor);
    popup->editorPanel = editor;
    Engine::Transform* e = editor->transform();
    Engine::Image* field =
        UI::NewImage("NameInput", e, {760, 120}, Color::White(), Sprite("sprites/ui/text_box"));
    UI::Place(field->gameObject(), kCentre, {0, 160}, {760, 120});
    field->type = Engine::ImageType::Sliced;
    for (float& b : field->border) b = 40;
    popup->nameInputField = TextField(field, {700, 100}, "Your name", 52, 52, kSoftInk,
                                      Engine::TextAnchor::MiddleCenter, Engine::FontStyle::Bold);

    // The bar is 840 wide and each tab 410, centred at -205 and 205, which leaves a margin of 10
    // at both ends.
    Engine::Image* tabs = Rounded("Tabs", e, {0, 30}, {840, 110}, kBar, "pill", 55);
    tabs->raycastTarget = true;
    popup->panelSelectedImage =
        Rounded("Selected", tabs->transform(), {-205, 0}, {410, 96}, kBlue, "pill", 48);
    popup->avatarLabel = Text("AvatarLabel", tabs->transform(), kCentre, {-205, 2}, {400, 90}, "Avatars", 50,
                              Engine::FontStyle::Bold, Color::White());
    popup->frameLabel = Text("FrameLabel", tabs->transform(), kCentre, {205, 2}, {400, 90}, "Frames", 50,
                             Engine::FontStyle::Bold, kSoftInk);
    // The whole bar is one button: a press anywhere on it switches to the other tab, whichever
    // label is under the pointer.
    auto* switcher = tabs->gameObject()->AddComponent<SimpleButton>();
    switcher->targetGraphic = tabs;
    switcher->useInteractEffect = false;
    popup->switchButton = switcher;

    Engine::GameObject* area = UI::NewElement("PanelArea", e, {860, 520});
    // Its pivot is at the middle of the left edge, so at x -430 the area spans -430 to 430 on the
    // card, and its children count x from its left edge.
    UI::Place(area, kCentre, {-430, -290}, {860, 520}, {0, 0.5f});
    // Clips the grids to the area, so a grid sliding in or out disappears at the border instead of
    // crossing the card.
    area->AddComponent<Engine::RectMask>();
    // Same positions as at the end of ShowAvatarPanel: avatars centred at 430, frames waiting
    // inactive at 1350. A change here needs the same change in ProfilePopup's slides.
    popup->avatarPanel = CellPanel("AvatarPanel", area->transform(), 430);
    popup->framePanel = CellPanel("FramePanel", area->transform(), 1350);
    popup->framePanel->gameObject()->SetActive(false);

    Engine::Image* save = UI::NewImage("SaveButton", e, {440, 140}, kGreen, Art("pill"));
    UI::Place(save->gameObject(), kBottom, {0, 130}, {440, 140});
    save->type = Engine::ImageType::Sliced;
    for (float& b : save->border) b = 60;
    Text("Caption", save->transform(), kCentre, {0, 4}, {400, 140}, "Save", 60, Engine::FontStyle::Bold,
         Color::White());
    auto* saveButton = save->gameObject()->AddComponent<Engine::Button>();
    saveButton->targetGraphic = save;
    // UpdateSaveButton dims the button through a CanvasGroup and skips that step when the button
    // has none.
    Group(save->gameObject());
    popup->saveButton = saveButton;
    // Hidden only after its children are built and handed to the popup; ShowEditorPanel turns it
    // on.
    editor->SetActive(false);
    return canvas->gameObject();
}

// Stores builder functions, not finished objects, so nothing is created here. It has to run before
// the popup or its cells are asked for by key.
void Register() {
    Engine::Resources::RegisterTemplate(AVATAR_ITEM, &BuildAvatarItem);
    Engine::Resources::RegisterTemplate(FRAME_ITEM, &BuildFrameItem);
    BasePopup::RegisterTemplate<ProfilePopup>(GameConst::Popup::PROFILE, &BuildProfilePopup);
}

}  // namespace ProfileLayouts
