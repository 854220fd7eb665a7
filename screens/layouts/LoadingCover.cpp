/*
 * Builds the loading cover from the back forward: backdrop, title, progress bar, then the label.
 * It returns the canvas, bar and label so that the caller can advance the bar and change the text;
 * nothing here moves by itself.
 */
#include "screens/layouts/LoadingCover.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"

namespace Ostrel::Box::Layout {
namespace {

using Engine::Color;
using Engine::UI::Place;

const Color kBackdrop = Color::FromRgba32(246, 240, 230);
const Color kTitle = Color::FromRgba32(74, 84, 112);
const Color kText = Color::FromRgba32(112, 120, 142);
const Color kTrack = Color::FromRgba32(226, 220, 210);
const Color kFill = Color::FromRgba32(255, 150, 110);
// Used for both the track and the fill, and the label takes the same width, so its text starts at
// the bar's left end.
constexpr float kBarWidth = 720, kBarHeight = 36;

}  // namespace

LoadingCover BuildLoadingCover(const char* name, int sortingOrder, Engine::Transform* parent) {
    LoadingCover cover;
    cover.canvas = Engine::UI::NewCanvas(name, sortingOrder, parent);
    Engine::Transform* root = cover.canvas->transform();

    // Full-screen and a ray target, so that nothing under the cover takes a touch.
    Engine::Image* backdrop = Engine::UI::NewImage("Backdrop", root, {1080, 1920}, kBackdrop);
    Engine::UI::Fill(backdrop->gameObject());

    Engine::Label* title =
        Engine::UI::NewLabel("Title", root, {900, 200}, "Ostrel", 128, Engine::FontStyle::Bold, kTitle);
    Place(title->gameObject(), {0.5f, 0.5f}, {0, 260}, {900, 200});

    Engine::Image* track = Engine::UI::NewImage("Bar Track", root, {kBarWidth, kBarHeight}, kTrack);
    Place(track->gameObject(), {0.5f, 0}, {0, 520}, {kBarWidth, kBarHeight});
    // The fill is a child of the track and stretched over it, so moving the track moves both.
    // Progress shows as a share of the width: an amount of 0.25 uncovers 180 of the 720 px.
    cover.bar = Engine::UI::NewImage("Bar Fill", track->transform(), {kBarWidth, kBarHeight}, kFill);
    Engine::UI::Fill(cover.bar->gameObject());
    cover.bar->type = Engine::ImageType::Filled;
    cover.bar->fillMethod = Engine::FillMethod::Horizontal;
    cover.bar->SetFillAmount(0);

    cover.label = Engine::UI::NewLabel("Loading Text", root, {kBarWidth, 90}, "Loading", 52,
                                       Engine::FontStyle::Normal, kText);
    // Left-aligned, so the dots grow without moving the word.
    cover.label->alignment = Engine::TextAnchor::MiddleLeft;
    // Centred 90 px above the bar, the label's box starts at 565 and clears the bar's top edge at
    // 538 by 27 px.
    Place(cover.label->gameObject(), {0.5f, 0}, {0, 610}, {kBarWidth, 90});
    return cover;
}

}  // namespace Ostrel::Box::Layout
