#include "framework/tweens/TweenProperties.h"

#include <memory>

namespace Vantix::Tweening::Props {

// A material held by this renderer alone is already its own; one that an asset or another
// renderer also holds is copied first.
Engine::Material* OwnMaterial(Engine::Renderer* r) {
    if (!r || !r->sharedMaterial) return nullptr;
    if (r->sharedMaterial.use_count() > 1)
        r->sharedMaterial = std::make_shared<Engine::Material>(*r->sharedMaterial);
    return r->sharedMaterial.get();
}

Engine::Color MaterialColor::Get(Engine::Renderer* r) {
    Engine::Material* m = OwnMaterial(r);
    return m ? m->color : Engine::Color::White();
}
void MaterialColor::Set(Engine::Renderer* r, Engine::Color c) {
    if (Engine::Material* m = OwnMaterial(r)) m->color = c;
}
TweenId MaterialColor::To(Engine::Renderer* r, Engine::Color c, float d) {
    OwnMaterial(r);
    return Engine::TweenKinds::MaterialColor(r, c, d);
}
void MaterialAlpha::Set(Engine::Renderer* r, float a) {
    if (Engine::Material* m = OwnMaterial(r)) m->color.a = a;
}
TweenId MaterialAlpha::To(Engine::Renderer* r, float a, float d) {
    OwnMaterial(r);
    return Engine::TweenKinds::MaterialAlpha(r, a, d);
}

}  // namespace Vantix::Tweening::Props
