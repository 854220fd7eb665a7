/*
 * Converts RGBA8 pixels to and from compressed images in memory, and puts bytes on disk so that a
 * reader sees the old file or the new one. The encoders check that the pixel count fits the size
 * before handing raw pointers to a C library, and leave their output empty on failure. The JPEG
 * pair shares one error route, in which libjpeg's callback jumps back into the calling function.
 * PNG goes through an SDL surface and a memory stream. File writing is independent of the formats
 * and takes any bytes.
 */
#include "engine/backend/media/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// jpeglib.h needs size_t and FILE declared first.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace Engine {
namespace {

// Guards the encoders' pointer arithmetic: a 2 x 3 picture must bring exactly 24 bytes. The
// factors are widened before they are multiplied, so a large picture does not overflow int.
bool SizeMatches(int width, int height, const std::vector<uint8_t>& rgba) {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

// libjpeg reports errors by calling error_exit, which must not return: it jumps back here.
struct JpegError {
    // Must stay the first member: libjpeg only knows a pointer to this part, and OnJpegError casts
    // it back to the whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump, while the libjpeg object that holds the error's details
// is still intact.
void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

}  // namespace

bool ImageFiles::EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgba, int quality,
                            std::vector<uint8_t>& out) {
    out.clear();
    if (!SizeMatches(width, height, rgba)) return false;
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    jpeg_compress_struct info{};
    JpegError err{};
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = &OnJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // setjmp returns 0 when first called and 1 when OnJpegError jumps back. It has to be armed
    // before the first libjpeg call, since an error raised earlier would jump to an unset target.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        out.clear();
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Out-of-range quality is clamped, not refused: 0 becomes 1 and 150 becomes 100.
    jpeg_set_quality(&info, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, so the loop needs no counter of its own.
    while (info.next_scanline < info.image_height) {
        const uint8_t* src = rgba.data() + static_cast<size_t>(info.next_scanline) * width * 4;
        for (int x = 0; x < width; ++x) std::memcpy(&row[static_cast<size_t>(x) * 3], src + x * 4, 3);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // buffer and size hold their final values only after jpeg_finish_compress. The bytes are
    // copied out because the buffer is malloc memory that libjpeg leaves to the caller to free.
    out.assign(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return true;
}

bool ImageFiles::DecodeJpeg(const std::vector<uint8_t>& bytes, int& width, int& height,
                            std::vector<uint8_t>& rgba, std::string& error) {
    width = height = 0;
    rgba.clear();
    if (bytes.empty()) {
        error = "no data";
        return false;
    }
    jpeg_decompress_struct info{};
    JpegError err{};
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = &OnJpegError;
    if (setjmp(err.jump)) {
        error = err.message;
        jpeg_destroy_decompress(&info);
        width = height = 0;
        rgba.clear();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Has to sit between reading the header, which picks a default colour space, and starting
    // decompression, which settles the output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    // Filling with 255 sets the alpha; the row loop then overwrites only the first three bytes of
    // each pixel.
    rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on to the next
        // row.
        const size_t y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        uint8_t* dst = rgba.data() + y * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x) std::memcpy(dst + x * 4, &row[static_cast<size_t>(x) * 3], 3);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    width = w;
    height = h;
    return true;
}

bool ImageFiles::EncodePng(int width, int height, const std::vector<uint8_t>& rgba,
                           std::vector<uint8_t>& out) {
    out.clear();
    if (!SizeMatches(width, height, rgba)) return false;
    // The surface borrows the caller's pixels without copying them, so rgba must outlive it. The
    // cast is needed only because SDL takes a non-const pointer; saving just reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // Room for a PNG of incompressible pixels: every row, its filter byte and the zlib framing.
    std::vector<uint8_t> buffer(static_cast<size_t>(width * 4 + 1) * static_cast<size_t>(height) * 101 / 100 +
                                (1 << 16));
    // A memory stream cannot grow and writes past its end fail, which is why the buffer is sized
    // for the worst case beforehand.
    SDL_RWops* memory = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, so that its position can be read as the length of
    // the PNG.
    bool ok = memory && IMG_SavePNG_RW(surface, memory, 0) == 0;
    if (ok) {
        const Sint64 size = SDL_RWtell(memory);
        ok = size > 0;
        if (ok) out.assign(buffer.begin(), buffer.begin() + size);
    }
    if (memory) SDL_RWclose(memory);
    SDL_FreeSurface(surface);
    return ok;
}

bool ImageFiles::WriteWhole(const std::string& file, const char* data, size_t size, std::string& error) {
    auto fail = [&](const char* what) {
        error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    // A path that does not exist makes stat fail, which is fine here: the file is then created.
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return false;
    }
    // Placed beside the target, so that rename stays within one directory and can replace the file
    // in one step. A leftover of the same name is removed first, since O_EXCL refuses an existing
    // file.
    const std::string tmp = file + ".tmp-" + std::to_string(::getpid());
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create the file");
    bool ok = true;
    while (ok && size > 0) {
        // write may take only part of the data: if 4096 of 10000 bytes go through, the next round
        // starts at the remaining 5904. An interrupted call has consumed nothing and is simply
        // repeated.
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = fail("cannot write");
            break;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    // Synced before the rename, so that the final name does not come to point at data that has not
    // reached the disk.
    if (ok && ::fsync(fd) != 0) ok = fail("cannot fsync");
    // The descriptor is closed on failure too, but an earlier error keeps its message.
    if (::close(fd) != 0 && ok) ok = fail("cannot close");
    if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) ok = fail("cannot rename");
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

}  // namespace Engine
