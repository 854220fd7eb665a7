/*
 * Runs one burst as a single tween sequence. An Init call stops any earlier run, takes icons from
 * the pool with a random place and delay, and inserts their tweens at that delay. On completion
 * the icons go back to the pool first, then the burst itself. Disabling the burst in flight ends
 * the same way, so the icon list, the sequence and the returning_ flag have to stay in step on
 * both ways out.
 */
#include "framework/rewards/IconParticle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "framework/pool/ThePool.h"
#include "framework/utils/RandomSource.h"

namespace Vantix::Others {

void IconParticle::Awake() {
    if (!thisRect) thisRect = dynamic_cast<Engine::RectTransform*>(transform());
}

void IconParticle::Begin() {
    if (sequence.IsAlive()) sequence.Kill();
    // Icons of a burst started again would otherwise stay where they stopped.
    ReturnIcons();
    sequence = Engine::Motion::NewSequence(this);
    sequence.Ease(Engine::Ease::Linear);
    // The callback goes through a Ref and tests it, since the burst may be gone by the time the
    // sequence completes.
    Engine::Ref<IconParticle> self(this);
    sequence.OnComplete([self] {
        if (IconParticle* burst = self.Get()) burst->Finish();
    });
}

// Leaves the icon's random start, between 0 and 0.2 s, in the `delay` field; the caller must use
// it before the next Take overwrites it. Returns null when the pool yields no icon, and the burst
// then goes on with fewer.
IconElement* IconParticle::Take(const std::shared_ptr<Engine::Sprite>& sprite, float scale) {
    auto* icon = Systems::ThePool::Spawn<IconElement>(element);
    if (!icon) return nullptr;
    icon->transform()->SetParent(thisRect.Get(), false);
    if (Engine::Image* image = icon->icon.Get()) {
        image->sprite = sprite;
        // An icon that faded out in an idle burst comes back from the pool transparent.
        image->SetAlpha(1);
    }
    if (Engine::RectTransform* r = icon->rectTransform.Get())
        r->SetAnchoredPosition({static_cast<float>(RandomSource::Range(-100, 100)),
                                static_cast<float>(RandomSource::Range(-100, 100))});
    icon->transform()->SetLocalScale({scale, scale, scale});
    delay = RandomSource::Range(0.0f, 0.2f);
    icons.emplace_back(icon);
    return icon;
}

void IconParticle::Init(float startScale, int emitCount, std::shared_ptr<Engine::Sprite> _sprite,
                        Engine::Vector2 target) {
    Begin();
    for (int i = 0; i < emitCount; ++i) {
        IconElement* icon = Take(_sprite, 0);
        if (!icon) continue;
        // The icon starts at scale 0 and flies only once it has grown: with a delay of 0.1 it
        // grows from 0.1 to 0.4 s and flies from 0.4 to 0.6 s. The longest delay ends the burst by
        // 0.7 s.
        sequence.Insert(
            delay, Engine::Motion::Scale(icon->transform(), startScale, 0.3f).Ease(Engine::Ease::Linear));
        sequence.Insert(delay + 0.3f, Engine::Motion::Tween(Engine::UITweens::AnchoredPosition(
                                                                icon->rectTransform.Get(), target, 0.2f))
                                          .Ease(Engine::Ease::Linear));
    }
}

void IconParticle::Init(int emitCount, std::shared_ptr<Engine::Sprite> _sprite) {
    Begin();
    for (int i = 0; i < emitCount; ++i) {
        IconElement* icon = Take(_sprite, 1);
        if (!icon) continue;
        Engine::RectTransform* r = icon->rectTransform.Get();
        // The end point is worked out from the place Take has just set, so an icon at (30, -20)
        // rises to (30, 30).
        sequence.Insert(delay,
                        Engine::Motion::Tween(Engine::UITweens::AnchoredPosition(
                                                  r, r->anchoredPosition() + Engine::Vector2(0, 50), 0.2f))
                            .Ease(Engine::Ease::Linear));
        if (Engine::Image* image = icon->icon.Get())
            sequence.Insert(delay, Engine::Motion::Tween(Engine::UITweens::GraphicAlpha(image, 0, 0.2f))
                                       .Ease(Engine::Ease::Linear));
    }
}

void IconParticle::Finish() {
    ReturnIcons();
    // Despawning the burst can disable it; the flag makes OnDisable stop there instead of starting
    // a second return.
    returning_ = true;
    Systems::ThePool::Despawn(gameObject());
    returning_ = false;
}

void IconParticle::ReturnIcons() {
    // When the burst is being destroyed its icons are not handed to the pool, only forgotten.
    if (!gameObject()->IsMarkedForDestroy())
        for (const auto& ref : icons)
            if (IconElement* icon = ref.Get()) Systems::ThePool::Despawn(icon->gameObject());
    icons.clear();
}

// Disabled in flight (its screen closed), the burst would never complete and so never go back:
// it goes back now, icons first.
void IconParticle::OnDisable() {
    if (sequence.IsAlive()) sequence.Kill();
    if (returning_) return;
    // Read before ReturnIcons empties the list; afterwards a burst in flight would look idle and
    // would not be returned.
    bool inFlight = !icons.empty();
    ReturnIcons();
    if (inFlight && !gameObject()->IsMarkedForDestroy()) Finish();
}

}  // namespace Vantix::Others
