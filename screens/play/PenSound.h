#pragma once

#include "framework/sound/SoundEffect.h"
#include "gameplay/interfaces/IPenSound.h"

namespace Ostrel::Box {

// The draw field's looping drawing sound.
class PenSound : public Vantix::Tools::Sound::SoundEffect, public Core::IPenSound {
public:
    void Play() override { SoundEffect::Play(); }
    void Stop() override { SoundEffect::Stop(); }
};

}  // namespace Ostrel::Box
