#include "engine/backend/media/Media.h"

#include <memory>
#include <thread>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/backend/media/SdlAudioMixer.h"
#include "engine/backend/media/SdlFontLoader.h"
#include "engine/backend/media/SdlImageDecoder.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace Engine {

void Media::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Texture::SetDecoder(std::make_shared<SdlImageDecoder>());
    Font::SetLoader(std::make_shared<SdlFontLoader>());
    Audio::SetDeviceOpener(
        [installer = std::this_thread::get_id()](std::string& error) -> std::unique_ptr<AudioMixer> {
            std::unique_ptr<AudioMixer> device = SdlAudioMixer::Open(error);
            // Opened from a worker thread, which then ends: SDL keeps per-thread data (its error
            // text) that only the thread itself can free.
            if (std::this_thread::get_id() != installer) SDL_TLSCleanup();
            return device;
        });
}

}  // namespace Engine
