#include "engine/backend/media/Media.h"

#include <memory>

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
        [](std::string& error) -> std::unique_ptr<AudioMixer> { return SdlAudioMixer::Open(error); });
}

}  // namespace Engine
