#include "engine/backend/raster/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/backend/raster/SdlDrawListRenderer.h"
#include "engine/base/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Debug::LogError(
            Format("Render: cannot make a {0}x{1} offscreen renderer: {2}", width_, height_, SDL_GetError()));
        return;
    }
    drawer_ = std::make_unique<SdlDrawListRenderer>(renderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::RenderWorld() {
    Screen::SetSize(width_, height_);
    Canvas::SetScreenSize(width_, height_);
    RenderPipeline::Build(list_, width_, height_);
    Draw(list_);
}

void OffscreenRenderer::Draw(const DrawList& list) {
    if (!drawer_) return;
    drawer_->Draw(list);
    SDL_RenderPresent(renderer_);
}

void OffscreenRenderer::Draw(const DrawList& list, const std::vector<Rect>& areas) {
    if (!drawer_) return;
    drawer_->Draw(list, areas);
    SDL_RenderPresent(renderer_);
}

Color32 OffscreenRenderer::GetPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

namespace {

// The whole file reaches the disk or none of it does: SDL_image's own file writer does not
// report a full disk, so the picture is encoded in memory and written, synced and renamed here.
bool WriteWhole(const std::string& file, const char* data, size_t size, std::string& error) {
    auto fail = [&](const char* what) {
        error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return false;
    }
    const std::string tmp = file + ".tmp-" + std::to_string(::getpid());
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create the file");
    bool ok = true;
    while (ok && size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = fail("cannot write");
            break;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = fail("cannot fsync");
    if (::close(fd) != 0 && ok) ok = fail("cannot close");
    if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) ok = fail("cannot rename");
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

}  // namespace

bool OffscreenRenderer::SavePng(const std::string& file) const {
    if (!surface_) return false;
    // Room for a PNG of incompressible pixels: every row, its filter byte and the zlib framing.
    std::vector<char> buffer(
        static_cast<size_t>(surface_->pitch + 1) * static_cast<size_t>(height_) * 101 / 100 + (1 << 16));
    SDL_RWops* memory = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string error;
    if (!memory || IMG_SavePNG_RW(surface_, memory, 0) != 0) {
        error = std::string("cannot encode the picture: ") + IMG_GetError();
    } else {
        const Sint64 size = SDL_RWtell(memory);
        WriteWhole(file, buffer.data(), size > 0 ? static_cast<size_t>(size) : 0, error);
    }
    if (memory) SDL_RWclose(memory);
    if (!error.empty()) {
        Debug::LogError(Format("Render: cannot write screenshot '{0}': {1}", file, error));
        return false;
    }
    return true;
}

}  // namespace Engine
