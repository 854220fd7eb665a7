/*
 * Hands each screen read to one process-wide reader and checks the picture before the caller gets
 * it.
 */
#include "engine/render/FrameCapture.h"

#include <utility>

#include "engine/base/Log.h"

namespace Engine {
namespace {
FrameCapture::Reader& Slot() {
    static FrameCapture::Reader reader;
    return reader;
}
}  // namespace

void FrameCapture::SetReader(Reader reader) {
    Slot() = std::move(reader);
}

bool FrameCapture::ReadScreen(CapturedFrame& out) {
    out = {};
    if (!Slot()) {
        Debug::LogError("FrameCapture: no backend reads frames back; nothing captured");
        return false;
    }
    // The byte count must match the size exactly: a 2 by 3 picture needs 2 * 3 * 4 = 24 bytes.
    if (!Slot()(out) || out.width <= 0 || out.height <= 0 ||
        out.rgba.size() != static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4) {
        Debug::LogError("FrameCapture: the backend could not read the frame back");
        out = {};
        return false;
    }
    return true;
}

}  // namespace Engine
