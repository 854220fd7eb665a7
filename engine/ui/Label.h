#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class SpriteAsset;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One laid-out piece of a label: a run of text in one style, or an inline sprite.
struct TextRun {
    std::string text;
    FontStyle style = FontStyle::Normal;
    int size = 0;
    Color color;
    bool hasColor = false;  // otherwise the label's colour
    std::string sprite;     // inline sprite name when not empty
    int spriteIndex = -1;   // <sprite=N>: index in the label's sprite asset
    float x = 0, y = 0;     // top-left in the label's local space (y up, so y is the top edge)
    float width = 0, height = 0;
};

// A rich-text label: <b>, <i>, <color=#RRGGBB[AA]|name>, <size=N>, <sprite name="x"> and
// <sprite=N> (sprite N of `spriteAsset`) tags, alignment and word wrapping. Layout is redone only when
// something it depends on changes.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    int fontSize = 44;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    std::shared_ptr<const SpriteAsset> spriteAsset;

    // The runs for the current text and rectangle; cached.
    const std::vector<TextRun>& Runs() const;
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Bumped whenever the layout is redone (the backend caches glyph textures by it).
    unsigned LayoutVersion() const { return layoutVersion_; }

    static bool ParseColor(std::string_view text, Color& out);

private:
    void Layout() const;
    std::string text_;
    mutable std::vector<TextRun> runs_;
    mutable unsigned layoutVersion_ = 0;
    // What the last layout was made for: redone only when one of these differs.
    struct LayoutKey {
        float width = 0, height = 0;
        int fontSize = 0;
        FontStyle fontStyle{};
        TextAnchor alignment{};
        bool wrap = false, richText = false;
        float lineSpacing = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable std::string laidOutText_;
    mutable LayoutKey laidOutKey_;
    mutable bool laidOut_ = false;
    mutable float prefW_ = 0, prefH_ = 0;
};

}  // namespace Engine
