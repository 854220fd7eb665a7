#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Opens font files and lays out and renders text with them. The UI asks (through Font); a backend
// installs the implementation (Font::SetLoader), so the same faces measure headless and in the window.
class FontLoader {
public:
    // One font file opened at one pixel size.
    class Face {
    public:
        virtual ~Face() = default;
        // Width and height in pixels of one line of UTF-8 text; false when it cannot be measured.
        virtual bool Size(std::string_view utf8, int& width, int& height) = 0;
        virtual int LineSkip() = 0;
        virtual int Ascent() = 0;
        // The text in white on transparent, RGBA8 rows top to bottom; false when nothing is drawn.
        virtual bool Render(std::string_view utf8, int& width, int& height, std::vector<uint8_t>& rgba) = 0;
    };

    virtual ~FontLoader() = default;
    // False with the reason when the font system cannot start.
    virtual bool Ready(std::string& error) = 0;
    // Null with the reason when the file cannot be opened.
    virtual std::unique_ptr<Face> Open(const std::string& file, int pixelSize, std::string& error) = 0;
};

}  // namespace Engine
