#pragma once

#include <memory>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Motion.h"
#include "engine/ui/RectTransform.h"
#include "framework/rewards/IconElement.h"

namespace Vantix::Others {

// A burst of pooled icons that either fly to a target or rise and fade where they are; the icons
// and the burst go back to the pool when it ends or when the burst is disabled before that.
class IconParticle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> thisRect;
    const Engine::Template* element = nullptr;
    std::vector<Engine::Ref<IconElement>> icons;
    Engine::Motion::Sequence sequence;
    float delay = 0;

    // Icons pop up around the burst and then fly to `target` (an offset from the burst).
    void Init(float startScale, int emitCount, std::shared_ptr<Engine::Sprite> _sprite,
              Engine::Vector2 target);
    // Icons rise by 50 units and fade out where they are.
    void Init(int emitCount, std::shared_ptr<Engine::Sprite> _sprite);

    void Awake() override;
    void OnDisable() override;

private:
    IconElement* Take(const std::shared_ptr<Engine::Sprite>& sprite, float scale);
    void Begin();
    void Finish();
    void ReturnIcons();
    bool returning_ = false;
};

}  // namespace Vantix::Others
