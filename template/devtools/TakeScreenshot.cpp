#include "template/devtools/TakeScreenshot.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/backend/Input.h"
#include "engine/backend/media/ImageFiles.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "engine/ui/InputField.h"

namespace {

using Engine::Debug;
using Engine::Format;

constexpr int kJpegQuality = 75;
constexpr int kCameraSquare = 256;

bool WriteImage(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string error;
    if (Engine::ImageFiles::WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                                       error))
        return true;
    Debug::LogError(Format("TakeScreenshot: cannot write {0}: {1}", path, error));
    return false;
}

}  // namespace

void TakeScreenshot::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::T)) return;
    // A "t" typed into a text box is text, not the capture key.
    if (Engine::InputField::Focused()) return;
    // While two scenes are loaded, each may carry a key; the oldest one takes the press.
    if (Engine::World::Get().FindObjectOfType<TakeScreenshot>() != this) return;
    Debug::Log("CaptureScreenshot");
    StartCoroutine(CaptureScreenshot(Engine::Application::PersistentDataPath() + "/image.png"));
}

void TakeScreenshot::OnEnable() {
    Engine::Ref<TakeScreenshot> self(this);
    endCameraToken_ = Engine::RenderPipeline::AddEndCameraRendering([self](Engine::Camera* camera) {
        if (TakeScreenshot* s = self.Get()) s->OnEndCameraRendering(camera);
    });
}

void TakeScreenshot::OnDisable() {
    Engine::RenderPipeline::RemoveEndCameraRendering(endCameraToken_);
    endCameraToken_ = 0;
}

Engine::Routine TakeScreenshot::CaptureScreenshot(std::string imagePath) {
    // The frame as it ends: the picture the key was pressed on.
    co_await Engine::NextFrame{};
    Engine::CapturedFrame frame;
    if (!Engine::FrameCapture::ReadScreen(frame)) co_return;
    auto screenImage = std::make_shared<Engine::Texture>();
    screenImage->SetPixels(frame.width, frame.height, frame.rgba);
    Debug::Log(Format(" screenImage.width{0} texelSize({1}, {2})", screenImage->width(),
                      1.0f / static_cast<float>(screenImage->width()),
                      1.0f / static_cast<float>(screenImage->height())));
    std::vector<uint8_t> imagesBytes;
    if (!Engine::ImageFiles::EncodeJpeg(frame.width, frame.height, frame.rgba, kJpegQuality, imagesBytes)) {
        Debug::LogError("TakeScreenshot: the frame could not be encoded as JPEG");
        co_return;
    }
    if (WriteImage(imagePath, imagesBytes))
        Debug::Log(Format("{0} imagesBytes={1}", imagePath, imagesBytes.size()));
    // The picture itself stays out of the log: it would fill it with one line of text.
    if (Bridge* bridge = Bridge::Instance()) bridge->ShareFbScreenShot(Engine::Base64::Encode(imagesBytes));
}

void TakeScreenshot::OnEndCameraRendering(Engine::Camera*) {
    if (!takeScreenshot) return;
    takeScreenshot = false;
    // Read once the frame is drawn, not from inside the draw list's build.
    StartCoroutine(CaptureCameraSquare());
}

Engine::Routine TakeScreenshot::CaptureCameraSquare() {
    Engine::CapturedFrame frame;
    if (!Engine::FrameCapture::ReadScreen(frame)) co_return;
    // A square from the lower left corner; what lies beyond the screen stays transparent black.
    std::vector<uint8_t> square(static_cast<size_t>(kCameraSquare) * kCameraSquare * 4, 0);
    const int w = std::min(kCameraSquare, frame.width), h = std::min(kCameraSquare, frame.height);
    for (int y = 0; y < h; ++y) {
        const uint8_t* src =
            frame.rgba.data() + (static_cast<size_t>(frame.height - 1 - y) * frame.width) * 4;
        uint8_t* dst = square.data() + static_cast<size_t>(kCameraSquare - 1 - y) * kCameraSquare * 4;
        std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    }
    std::vector<uint8_t> png;
    if (!Engine::ImageFiles::EncodePng(kCameraSquare, kCameraSquare, square, png)) {
        Debug::LogError("TakeScreenshot: the camera square could not be encoded as PNG");
        co_return;
    }
    WriteImage(Engine::Application::PersistentDataPath() + "/CameraScreenshot.png", png);
}
