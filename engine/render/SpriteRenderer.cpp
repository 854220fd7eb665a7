/*
 * Draws a sprite as one quad of two triangles: the corners are laid out around the pivot in local
 * units, then taken to target pixels by the combined matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace Engine {

void SpriteRenderer::BuildDrawItems(DrawContext& context) {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return;
    Color tint = sharedMaterial ? color * sharedMaterial->color : color;
    if (tint.a <= 0) return;
    Matrix4x4 m = context.worldToTarget * transform()->localToWorldMatrix();
    Vector2 size = sprite->WorldSize();
    // A 200 by 100 pixel sprite at 100 pixels per unit with a centred pivot spans x -1 to 1 and y
    // -0.5 to 0.5.
    float x0 = -sprite->pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -sprite->pivot.y * size.y, y1 = y0 + size.y;

    Texture* tex = sprite->texture.get();
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (tex && tex->width() > 0 && tex->height() > 0) {
        const Rect& r = sprite->textureRect;
        u0 = r.x / tex->width();
        u1 = (r.x + r.width) / tex->width();
        vTop = r.y / tex->height();
        vBottom = (r.y + r.height) / tex->height();
    }
    // Swapping texture coordinates mirrors the picture inside the same quad, so the corners do not
    // move.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);

    context.list.BeginItem(context.KeyFor(*this, transform()->position()), tex);
    Color32 c = tint;
    const Vector3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    const float us[4] = {u0, u1, u1, u0};
    // Corners run from the bottom left, while v grows downwards from the texture's top row.
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    for (int i = 0; i < 4; ++i) {
        Vector3 p = m.MultiplyPoint3x4(corners[i]);
        context.list.AddVertex(p.x, p.y, c, us[i], vs[i]);
    }
    context.list.AddTriangle(0, 1, 2);
    context.list.AddTriangle(0, 2, 3);
}

}  // namespace Engine
