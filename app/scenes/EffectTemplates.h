#pragma once

namespace Ostrel::App {

// The background effects and win effects that the catalogue names ("effects/..."), and the
// particle looks shared by the play scenes.
class EffectTemplates {
public:
    static void Register();
};

}  // namespace Ostrel::App
