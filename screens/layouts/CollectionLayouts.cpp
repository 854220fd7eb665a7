/*
 * Builds two screens around the same card book: a reveal overlay that starts hidden, and a viewer
 * with page arrows and a close button. Each calls BuildBook, which turns the shipped content into
 * a frame, one inactive page for each entry and a grid of cards, so the screens share no page or
 * card objects. While the tree is built the box receives references to the parts it works with
 * later, such as the book, the title and the arrows.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/boxes/FeatureBox.h"
#include "framework/boxes/UIPanelAnimation.h"
#include "framework/buttons/SimpleButton.h"
#include "screens/collection/BookContent.h"
#include "screens/collection/CollectionBook.h"
#include "screens/collection/CollectionCard.h"
#include "screens/collection/CollectionIngameBox.h"
#include "screens/collection/CollectionPage.h"
#include "screens/collection/SpecialBookBox.h"
#include "screens/layouts/CollectionLayouts.h"
#include "screens/layouts/LayoutKit.h"

namespace Ostrel::Box::Layout {
namespace {

using Engine::Vector2;
namespace UI = Engine::UI;

// Over the play screens and under the blocker that the reveal raises; the viewer with the shop.
constexpr int kRevealOrder = 35;
constexpr int kViewerOrder = 70;
const Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
const Engine::Color kDim{0.08f, 0.09f, 0.16f, 0.78f};
const Engine::Color kViewerBackdrop{0.16f, 0.20f, 0.33f, 1};
// Two cards and their gap take 330 + 70 + 330 = 730 of the 900 width. With 80 of top padding,
// three rows and two gaps end at 80 + 870 + 80 = 1030 of the 1120 height, so a fourth row would
// run past the frame.
const Vector2 kPageSize{900, 1120};

std::shared_ptr<Engine::Sprite> BookSprite(const std::string& name) {
    return Engine::Sprite::Load("sprites/collection/" + name);
}

// Decoration that takes no touches, so a press on it reaches whatever lies beneath, such as the
// hit area of an IconButton. The sprite may be null; card pictures start that way.
Engine::Image* Still(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 at,
                     Vector2 size, std::shared_ptr<Engine::Sprite> sprite,
                     Engine::Color color = Engine::Color::White()) {
    Engine::Image* image = UI::NewImage(name, parent, size, color, std::move(sprite));
    UI::Place(image->gameObject(), anchor, at, size);
    image->raycastTarget = false;
    return image;
}

Engine::Label* Text(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 at,
                    Vector2 size, const std::string& text, int fontSize, Engine::Color color) {
    Engine::Label* label = UI::NewLabel(name, parent, size, text, fontSize, Engine::FontStyle::Bold, color);
    UI::Place(label->gameObject(), anchor, at, size);
    return label;
}

// The book: a page frame holding every page (one shown at a time), each a grid of cards.
Ostrel::UI::CollectionBook* BuildBook(Engine::Transform* parent) {
    Engine::Image* frame = Still("Book", parent, kCentre, {0, -40}, kPageSize, BookSprite("page"));
    auto* book = frame->gameObject()->AddComponent<Ostrel::UI::CollectionBook>();
    for (const Ostrel::UI::BookPage& content : Ostrel::UI::ShippedBook()) {
        Engine::GameObject* pageGo = Group("Page", frame->transform());
        auto* page = pageGo->AddComponent<Ostrel::UI::CollectionPage>();
        page->pageName = content.name;
        auto* grid = pageGo->AddComponent<Engine::GridLayout>();
        grid->cellSize = {330, 290};
        grid->spacing = {70, 40};
        grid->columns = 2;
        grid->paddingTop = 80;
        grid->fitHeight = false;
        for (const Ostrel::UI::BookCard& entry : content.cards) {
            Engine::GameObject* cardGo =
                UI::NewElement("Card " + std::to_string(entry.level), pageGo->transform(), grid->cellSize);
            Still("Slot", cardGo->transform(), kCentre, {0, 0}, grid->cellSize, BookSprite("slot"));
            Engine::Image* picture = Still("Picture", cardGo->transform(), kCentre, {0, 0}, {220, 280},
                                           nullptr, Engine::Color::Black());
            // Fits the sprite inside 220 by 280 without stretching; a square one comes out 220 by
            // 220.
            picture->preserveAspect = true;
            auto* card = cardGo->AddComponent<Ostrel::UI::CollectionCard>();
            // The card gets its image and transform before SetCard hands it the level and sprite,
            // so the references are in place when that call runs.
            card->image = picture;
            card->thisTransform = cardGo->transform();
            card->SetCard(entry.level, Engine::Sprite::Load(entry.sprite));
            // listCards follows the content's card order, and pages its page order, so a position
            // in either matches the shipped book.
            page->listCards.emplace_back(card);
        }
        // The pages share the frame, so they start inactive and whatever uses the book has to turn
        // one on.
        pageGo->SetActive(false);
        book->pages.emplace_back(page);
    }
    return book;
}

Engine::GameObject* BuildReveal(Engine::Transform* parent) {
    Engine::Canvas* canvas = BoxRoot("SpecialBookBox", parent);
    auto* box = canvas->gameObject()->AddComponent<SpecialBookBox>();
    box->canvas = canvas;
    box->orderInLayer = kRevealOrder;
    // Hidden at rest: the reveal scales the book in and fades the title in, then both out.
    Engine::GameObject* root = Group("BookRoot", canvas->transform());
    Engine::Image* dim = UI::NewImage("Dim", root->transform(), {1080, 1920}, kDim);
    UI::Fill(dim->gameObject());
    dim->raycastTarget = false;
    box->collectionBook = BuildBook(root->transform());
    root->transform()->SetLocalScale(Engine::Vector3::Zero());
    box->collectionBookTransform = root->transform();
    Engine::Label* title =
        Text("Title", canvas->transform(), kTop, {0, -230}, {1000, 140}, "", 84, Engine::Color::White());
    title->SetAlpha(0);
    box->title = title;
    return canvas->gameObject();
}

Vantix::Tools::UI::SimpleButton* IconButton(const std::string& name, Engine::Transform* parent,
                                            Vector2 anchor, Vector2 at,
                                            std::shared_ptr<Engine::Sprite> icon) {
    // The touch area is a transparent 150 square and the 130 icon inside ignores touches, which
    // leaves 10 on each side for near misses. The button gets the node between them as its
    // content, so scaling that node leaves the touch area alone.
    Engine::Image* hit = UI::NewImage(name, parent, {150, 150}, Engine::Color(1, 1, 1, 0));
    UI::Place(hit->gameObject(), anchor, at, {150, 150});
    Engine::GameObject* content = Group("Content", hit->transform());
    Still("Icon", content->transform(), kCentre, {0, 0}, {130, 130}, std::move(icon));
    auto* button = hit->gameObject()->AddComponent<Vantix::Tools::UI::SimpleButton>();
    button->_content = content->transform();
    button->targetGraphic = hit;
    return button;
}

Engine::GameObject* BuildViewer(Engine::Transform* parent) {
    Engine::Canvas* canvas = BoxRoot("CollectionIngameBox", parent);
    auto* box = canvas->gameObject()->AddComponent<CollectionIngameBox>();
    box->canvas = canvas;
    box->orderInLayer = kViewerOrder;
    // Sits outside Content, the node handed to PopIn, so the backdrop is not part of that
    // animation. It stays a raycast target and keeps touches from the screens under the viewer.
    Engine::Image* backdrop = UI::NewImage("Backdrop", canvas->transform(), {1080, 1920}, kViewerBackdrop);
    UI::Fill(backdrop->gameObject());
    Engine::GameObject* body = Group("Content", canvas->transform());
    Engine::Transform* c = body->transform();

    box->pageText = Text("PageText", c, kTop, {0, -230}, {1000, 140}, "", 84, Engine::Color::White());
    box->pageIndexText =
        Text("PageIndexText", c, kTop, {0, -330}, {600, 80}, "(1/1)", 52, Engine::Color(1, 1, 1, 0.8f));
    box->collectionBook = BuildBook(c);
    auto* previous = IconButton("PreviousPageButton", c, kBottom, {-300, 170}, BookSprite("arrow_previous"));
    auto* next = IconButton("NextPageButton", c, kBottom, {300, 170}, BookSprite("arrow_next"));
    previous->onClick.AddPersistentListener([box] { box->PreviousButton(); }, box);
    next->onClick.AddPersistentListener([box] { box->NextButton(); }, box);
    box->previousPageButton = previous->gameObject();
    box->nextPageButton = next->gameObject();
    auto* close =
        IconButton("CloseButton", c, {1, 1}, {-110, -110}, Engine::Sprite::Load("sprites/shop/close"));
    close->onClick.AddPersistentListener([box] { box->Close(); }, box);

    PopIn(*box, canvas, c, 0.92f);
    return canvas->gameObject();
}

}  // namespace

void RegisterCollectionBoxes() {
    Vantix::Features::RegisterBoxTemplate<SpecialBookBox>(&BuildReveal);
    Vantix::Features::RegisterBoxTemplate<CollectionIngameBox>(&BuildViewer);
}

}  // namespace Ostrel::Box::Layout
