#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "framework/rewards/TypeIconParticle.h"
#include "framework/singletons/SceneInstance.h"
#include "framework/utils/PairStruct.h"

namespace Vantix::Others {
class IconParticle;
}

namespace Vantix {

// Starts currency icon bursts over the screen. It comes from a scene and lives for the run; a
// later copy destroys its own object.
class IconParticleManager : public Engine::Behaviour {
public:
    static IconParticleManager* Instance() { return SceneInstance<IconParticleManager>::Get(); }

    Engine::Ref<Engine::RectTransform> contentTransform;
    const Engine::Template* economicTemplate = nullptr;
    std::shared_ptr<Engine::Sprite> defaultSprite;
    std::vector<Systems::PairStruct<Customs::TypeIconParticle, std::shared_ptr<Engine::Sprite>>> matching;
    std::map<Customs::TypeIconParticle, std::shared_ptr<Engine::Sprite>> matchDict;

    void Awake() override;

    // Icons of that type fly from `from` to `to`; a type without a sprite does nothing.
    void PlayIconFromAToB(Engine::RectTransform* from, Engine::RectTransform* to, float startScale,
                          Customs::TypeIconParticle typeIcon, int emitCount);
    // Icons of that type rise and fade at `from`.
    void PlayIconIdle(Engine::RectTransform* from, Customs::TypeIconParticle typeIcon, int emitCount);
    // Where `from` stands, as an anchored position under `to`.
    static Engine::Vector2 SwitchToRectTransform(Engine::RectTransform* from, Engine::RectTransform* to);

private:
    Others::IconParticle* TakeBurst(Engine::RectTransform* from);
};

}  // namespace Vantix
