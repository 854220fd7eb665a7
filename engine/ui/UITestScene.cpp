/*
 * Builds one canvas with a title, a bar and a button, each placed by an anchor and an offset. The
 * title hangs from the top edge (anchor y 1, negative offset), while the bar and button rise from
 * the bottom (anchor y 0, positive offsets). After Build returns, the scene lives on only through
 * the button's click listener, which recolours the button, rewrites its caption and plays a click.
 */
#include "engine/ui/UITestScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"

namespace Engine {

void UITestScene::Build() {
    Canvas* canvas = UI::NewCanvas("UI Test Canvas", 10);
    Transform* root = canvas->transform();

    Label* title = UI::NewLabel("Title", root, {900, 120}, "<b>Ostrel</b> engine check", 64,
                                FontStyle::Normal, Color::FromRgba32(235, 238, 245));
    UI::Place(title->gameObject(), {0.5f, 1}, {0, -120}, {900, 120});

    Image* track = UI::NewImage("Bar Track", root, {700, 40}, Color::FromRgba32(220, 224, 235));
    UI::Place(track->gameObject(), {0.5f, 0}, {0, 420}, {700, 40});
    Image* fill = UI::NewImage("Bar Fill", track->transform(), {700, 40}, Color::FromRgba32(90, 170, 250));
    UI::Fill(fill->gameObject());
    // The fill amount below applies to a filled image: 0.5 shows half of the track's 700 units, so
    // 350.
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(0.5f);

    Image* face = UI::NewImage("Button", root, {420, 150}, Color::FromRgba32(255, 140, 90));
    UI::Place(face->gameObject(), {0.5f, 0}, {0, 220}, {420, 150});
    Label* caption = UI::NewLabel("Caption", face->transform(), {420, 150}, "Press me", 48, FontStyle::Bold,
                                  Color::White());
    UI::Fill(caption->gameObject());
    auto* button = face->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    auto* source = face->gameObject()->AddComponent<AudioSource>();
    // The listener outlives this call, so it holds Refs and tests each one on every press instead
    // of keeping raw pointers.
    Ref<Image> faceRef = face;
    Ref<Label> captionRef = caption;
    Ref<AudioSource> sourceRef = source;
    int presses = 0;
    button->onClick.AddListener(
        [faceRef, captionRef, sourceRef, presses]() mutable {
            // The count lives in the closure, hence mutable. Press 1 is odd and turns the face
            // green, press 2 brings the starting orange back.
            ++presses;
            if (Image* f = faceRef.Get())
                f->color = (presses % 2) ? Color::FromRgba32(120, 200, 140) : Color::FromRgba32(255, 140, 90);
            if (Label* c = captionRef.Get()) c->SetText(Format("Pressed {0}", presses));
            if (AudioSource* s = sourceRef.Get()) s->PlayOneShot(AudioClip::Load("sounds/Click"), 1.0f);
        },
        button);
}

}  // namespace Engine
