#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A UI root. Overlay canvases cover the screen in pixel space (origin lower left, y up) and draw
// over the world; camera canvases stand at planeDistance in front of their camera and sort among
// world renderers by sorting layer and order. A canvas nested in another draws with its parent
// unless it overrides sorting.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    Ref<Camera> worldCamera;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose sorting applies (this one, or the nearest ancestor that sorts).
    Canvas* SortingCanvas();
    float scaleFactor() const { return scaleFactor_; }
    RectTransform* rectTransform() const;

    // Places every root canvas for the current screen size and re-lays out the trees when some
    // rectangle or the tree changed since the last pass.
    static void UpdateAllLayouts();
    static const std::vector<Canvas*>& ActiveCanvases();
    // The screen the UI lays out against, in pixels (the backend sets it; headless uses the
    // 1080x1920 reference).
    static void SetScreenSize(int width, int height);
    static Vector2 ScreenSize();

    void UpdateLayout();

private:
    // rootCanvas() as of a structure generation.
    Canvas* root_ = nullptr;
    unsigned rootAt_ = 0;
    bool rootKnown_ = false;
    // Sizes and places this canvas for the screen; with syncTree, re-places its whole tree too.
    void PlaceCanvas(bool syncTree);
    float scaleFactor_ = 1;
};

// Scales a root canvas to a reference resolution. MatchWidthOrHeight blends the width's (0) and
// the height's (1) scale; Expand takes the smaller of the two, so the whole reference area stays
// on screen and the canvas grows past it along the longer side; Shrink takes the larger.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Behaviour {
public:
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 1.0f;
    float ScaleFor(Vector2 screen) const;
};

// Alpha, interaction and ray-cast blocking for a subtree.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of every group from `t` up to the first that ignores its parents.
    static float AlphaOf(const class Transform* t);
    static bool InteractableAt(const class Transform* t);
    static bool BlocksRaycastsAt(const class Transform* t);
};

}  // namespace Engine
