#pragma once

namespace Engine {

// Draws the canvases into the frame's draw list: overlay canvases in the screen-space pass, camera
// canvases in their camera's pass, sorted by their sorting layer and order among world renderers.
// Images (simple, sliced, filled), labels (glyph textures made once per layout) and UI lines.
class UIRenderer {
public:
    // Idempotent; canvases call it when they are enabled.
    static void Install();
    // Text textures made so far (tests check that an unchanged label makes none).
    static int TextTexturesMade();
};

}  // namespace Engine
