/*
 * Turns raw pointer samples into handler calls on game objects. ProcessPointer refreshes layouts,
 * ray-casts the point and compares the result with the state kept for that pointer id, then sends
 * hover, press, drag and click calls. The ray-cast walks a candidate list that is kept between
 * calls, filters it by group and mask flags, and sorts what remains front first. Handlers are
 * found by climbing from the hit object to its parents, so a label inside a button can pass its
 * touch up. HandlerOf and Hand reuse that search without touching any pointer state.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

// What one pointer remembers between events. enter is the object last hovered; press, clickTarget
// and dragTarget are chosen at down and kept until up, so a drag stays with its element even when
// the pointer leaves it. They are held as Ref and tested for null at each use, because a handler
// may destroy objects between events.
struct PointerState {
    PointerEventData data;
    Ref<GameObject> enter;
    Ref<GameObject> press;
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
    bool down = false;
};

struct EventState {
    std::map<int, PointerState> pointers;
    bool multiTouch = true;
    // The pointer that holds the screen while multi-touch is off. -2 means none, which keeps it
    // distinct from real ids (0 and up) and from the -1 that ProcessPointer rejects.
    int firstDown = -2;
};

EventState& Events() {
    static auto* s = [] {
        auto* st = new EventState();
        // A world reset assigns a fresh state into the same allocation, so the captured pointer
        // stays valid.
        World::AddResetHook([st] { *st = EventState{}; });
        return st;
    }();
    return *s;
}

int LayerRank(const std::string& layer) {
    // Named sorting layers in their usual order; unknown layers sort with Default.
    static const char* order[] = {"Background", "Default", "Foreground", "UI", "Popup", "Overlay"};
    for (int i = 0; i < 6; ++i)
        if (layer == order[i]) return i;
    return 1;
}

// Depth-first order of a graphic within its canvas: later siblings draw (and hit) on top.
void CollectGraphics(Transform* t, std::vector<Graphic*>& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    // An object's own graphics are added before its children's, so a child gets a higher depth and
    // lies above its parent.
    for (auto& c : t->gameObject()->Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
    for (Transform* c : t->Children()) {
        // An enabled nested canvas is collected on its own; a disabled one takes no touches.
        if (c->gameObject()->GetComponent<Canvas>()) continue;
        CollectGraphics(c, out);
    }
}

// Climbs from `go` to the root and returns the first component that implements Handler, skipping
// disabled or dying behaviours. owner is written only on success, so callers start it at null and
// read null as "nobody handles this".
template <typename Handler>
Handler* FindHandler(GameObject* go, GameObject** owner = nullptr) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject()->Components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && (!b->enabled() || c->IsMarkedForDestroy())) continue;
            if (auto* h = dynamic_cast<Handler*>(c.get())) {
                if (owner) *owner = t->gameObject();
                return h;
            }
        }
    }
    return nullptr;
}

// Delivers to one handler, the nearest at or above `go`, and does nothing if there is none. The
// handler interface is cast across to Component because RunHook needs the component that the call
// runs for.
template <typename Handler, typename F>
void Send(GameObject* go, F&& call) {
    GameObject* owner = nullptr;
    if (auto* h = FindHandler<Handler>(go, &owner)) {
        Component* comp = dynamic_cast<Component*>(h);
        World::Get().RunHook(comp, "PointerEvent", [&] { call(h); });
    }
}

bool IsAncestorOrSelf(GameObject* a, GameObject* b) {
    for (Transform* t = b ? b->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

// Enter and exit go to every handler on the path that changed, as the UI this mirrors does.
void UpdateHover(PointerState& p, GameObject* hit) {
    GameObject* old = p.enter.Get();
    if (old == hit) return;
    p.data.pointerEnter = hit;
    // Exits climb from the old object and stop at the first ancestor shared with the new one;
    // enters do the same from the new side. Moving from A/B/C to A/D exits C and B, then enters D,
    // and A hears nothing. With no new hit, the exits run up to the root.
    for (Transform* t = old ? old->transform() : nullptr; t; t = t->parent()) {
        if (hit && IsAncestorOrSelf(t->gameObject(), hit)) break;
        for (auto* h : t->gameObject()->GetComponents<Behaviour>())
            if (auto* x = dynamic_cast<IPointerExitHandler*>(h); x && h->enabled())
                World::Get().RunHook(h, "OnPointerExit", [&] { x->OnPointerExit(p.data); });
    }
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        if (old && IsAncestorOrSelf(t->gameObject(), old)) break;
        for (auto* h : t->gameObject()->GetComponents<Behaviour>())
            if (auto* x = dynamic_cast<IPointerEnterHandler*>(h); x && h->enabled())
                World::Get().RunHook(h, "OnPointerEnter", [&] { x->OnPointerEnter(p.data); });
    }
    p.enter = hit;
}

}  // namespace

namespace {
// One graphic under the point with its sort keys, copied out so that comparisons need no canvas
// lookups.
struct Hit {
    Graphic* g;
    int layer, order, canvasIndex, depth;
};

// Every graphic that can take a touch, canvas by canvas in depth order. Rebuilt only when the
// object tree's shape or the canvas list changed; a pointer move walks the kept list.
// The canvas groups and masks on and above each graphic are kept with it (their flags are read
// at each move).
struct Candidate {
    Graphic* g;
    Canvas* canvas;
    int canvasIndex, depth;
    // Half-open ranges into the shared pools. If the group pool holds 4 entries and this graphic
    // has 2 groups on or above it, its range is 4 to 6. Indices stay valid when the pool's vector
    // grows, where pointers into it would not.
    unsigned groupsBegin, groupsEnd, masksBegin, masksEnd;
};
std::vector<CanvasGroup*>& GroupPool() {
    static auto* v = new std::vector<CanvasGroup*>();
    return *v;
}
std::vector<RectMask*>& MaskPool() {
    static auto* v = new std::vector<RectMask*>();
    return *v;
}

// CanvasGroup::BlocksRaycastsAt over the kept groups.
bool BlocksRaycasts(const Candidate& k) {
    const auto& pool = GroupPool();
    // The range runs from the nearest group outwards, which ignoreParentGroups relies on: such a
    // group ends the walk before its parents are asked. Its own blocksRaycasts is tested first, so
    // it can still refuse the touch.
    for (unsigned i = k.groupsBegin; i < k.groupsEnd; ++i) {
        const CanvasGroup* g = pool[i];
        if (!g->enabled()) continue;
        if (!g->blocksRaycasts) return false;
        if (g->ignoreParentGroups) return true;
    }
    return true;
}

// RectMask::Reaches over the kept masks.
bool Reaches(const Candidate& k, Vector2 screen) {
    const auto& pool = MaskPool();
    for (unsigned i = k.masksBegin; i < k.masksEnd; ++i)
        if (pool[i]->enabled() && !pool[i]->Contains(screen)) return false;
    return true;
}
const std::vector<Candidate>& Candidates() {
    static auto* store = new std::vector<Candidate>();
    static auto* graphicsStore = new std::vector<Graphic*>();
    static auto* canvasesSeen = new std::vector<Canvas*>();
    // Starts one off the current generation so that the first call builds the list.
    static unsigned built = World::StructureGeneration() - 1;
    const auto& canvases = Canvas::ActiveCanvases();
    // The canvas list is compared as well as the generation, since canvasIndex refers to positions
    // in it.
    if (built == World::StructureGeneration() && *canvasesSeen == canvases) return *store;
    store->clear();
    GroupPool().clear();
    MaskPool().clear();
    for (size_t ci = 0; ci < canvases.size(); ++ci) {
        Canvas* c = canvases[ci];
        if (!c->IsAlive() || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
        std::vector<Graphic*>& graphics = *graphicsStore;
        graphics.clear();
        CollectGraphics(c->transform(), graphics);
        for (size_t d = 0; d < graphics.size(); ++d) {
            Candidate k{graphics[d], c, static_cast<int>(ci), static_cast<int>(d), 0, 0, 0, 0};
            k.groupsBegin = static_cast<unsigned>(GroupPool().size());
            k.masksBegin = static_cast<unsigned>(MaskPool().size());
            // The climb does not stop at the canvas, so groups and masks above a nested canvas
            // also apply to the graphics inside it.
            for (Transform* t = k.g->transform(); t; t = t->parent()) {
                for (auto& comp : t->gameObject()->Components()) {
                    if (comp->IsMarkedForDestroy()) continue;
                    if (auto* group = dynamic_cast<CanvasGroup*>(comp.get()))
                        GroupPool().push_back(group);
                    else if (auto* mask = dynamic_cast<RectMask*>(comp.get()))
                        MaskPool().push_back(mask);
                }
            }
            k.groupsEnd = static_cast<unsigned>(GroupPool().size());
            k.masksEnd = static_cast<unsigned>(MaskPool().size());
            store->push_back(k);
        }
    }
    canvasesSeen->assign(canvases.begin(), canvases.end());
    built = World::StructureGeneration();
    return *store;
}

// The graphics under a point, front first, in storage kept between calls: a pointer move
// allocates nothing once the screen has been hit-tested before.
const std::vector<Hit>& Hits(Vector2 screen) {
    static auto* hitsStore = new std::vector<Hit>();
    std::vector<Hit>& hits = *hitsStore;
    hits.clear();
    for (const Candidate& k : Candidates()) {
        Graphic* g = k.g;
        if (!g->raycastTarget || !BlocksRaycasts(k)) continue;
        if (!g->HitTest(screen) || !Reaches(k, screen)) continue;
        // Sort keys come from the canvas whose sorting applies, while canvasIndex stays that of
        // the canvas the graphic was collected under.
        Canvas* sorting = k.canvas->SortingCanvas();
        hits.push_back(
            {g, LayerRank(sorting->sortingLayerName), sorting->sortingOrder, k.canvasIndex, k.depth});
    }
    // Canvas and depth tell every two hits apart, so the order is total and needs no stable sort
    // (which would allocate its buffer).
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // Larger keys come first, and a later key matters only on a tie: a graphic on layer "UI"
        // (rank 3) beats one on "Default" (rank 1) even if the latter has order 100.
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.depth > b.depth;
    });
    return hits;
}
}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) {
    const std::vector<Hit>& hits = Hits(screen);
    std::vector<Graphic*> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.g);
    return out;
}

Graphic* EventSystem::Raycast(Vector2 screen) {
    const std::vector<Hit>& hits = Hits(screen);
    return hits.empty() ? nullptr : hits.front().g;
}

void EventSystem::SetMultiTouchEnabled(bool on) {
    Events().multiTouch = on;
}
bool EventSystem::MultiTouchEnabled() {
    return Events().multiTouch;
}

bool EventSystem::IsPointerDown(int pointerId) {
    // Uses find rather than operator[] so that asking about an unknown pointer does not create
    // state for it.
    auto it = Events().pointers.find(pointerId);
    return it != Events().pointers.end() && it->second.down;
}

// Forgets presses and hovers without sending up or exit calls, and puts multi-touch back to its
// default of on.
void EventSystem::Reset() {
    Events() = EventState{};
}

// Entry point for one pointer sample. The phases share the ray-cast made here, and the targets
// stored at down decide who receives the later drag and up calls.
void EventSystem::ProcessPointer(int pointerId, PointerPhase phase, Vector2 screen) {
    if (pointerId < 0) return;  // -1 means "no finger" to the game; never a real pointer
    EventState& s = Events();
    // With multi-touch off, the first down claims the screen until its own up. If pointer 3 is
    // down, a down, move or up from pointer 4 is dropped. Moves and ups of pointer 0 pass
    // regardless, so the mouse can hover without a press.
    if (!s.multiTouch) {
        if (phase == PointerPhase::Down && s.firstDown == -2)
            s.firstDown = pointerId;
        else if (phase == PointerPhase::Down && s.firstDown != pointerId)
            return;
        if (phase != PointerPhase::Down && s.firstDown != pointerId && pointerId != 0) return;
    }
    // Layout has to be current before the ray-cast, or hits would be tested against old
    // rectangles.
    Canvas::UpdateAllLayouts();
    PointerState& p = s.pointers[pointerId];
    p.data.pointerId = pointerId;
    // Taken before position is overwritten: going from (100, 200) to (110, 195) gives (10, -5).
    p.data.delta = screen - p.data.position;
    p.data.position = screen;
    p.data.used = false;
    Graphic* top = Raycast(screen);
    GameObject* hit = top ? top->gameObject() : nullptr;

    switch (phase) {
        case PointerPhase::Down: {
            UpdateHover(p, hit);
            p.down = true;
            p.data.pressPosition = screen;
            p.data.dragging = false;
            p.data.eligibleForClick = true;
            GameObject* pressOwner = nullptr;
            // Interaction is tested once, at down. A non-interactable hit still receives hover
            // calls, but the three targets become null, so the rest of the gesture reaches nobody.
            bool interactable = !hit || CanvasGroup::InteractableAt(hit->transform());
            FindHandler<IPointerDownHandler>(hit, &pressOwner);
            GameObject* clickOwner = nullptr;
            FindHandler<IPointerClickHandler>(hit, &clickOwner);
            GameObject* dragOwner = nullptr;
            FindHandler<IDragHandler>(hit, &dragOwner);
            if (!interactable) pressOwner = clickOwner = dragOwner = nullptr;
            // An element with a click handler but no down handler still counts as pressed.
            p.press = pressOwner ? pressOwner : clickOwner;
            p.clickTarget = clickOwner;
            p.dragTarget = dragOwner;
            p.data.pointerPress = p.press.Get();
            if (pressOwner) Send<IPointerDownHandler>(pressOwner, [&](auto* h) { h->OnPointerDown(p.data); });
            break;
        }
        case PointerPhase::Move: {
            UpdateHover(p, hit);
            if (p.down) {
                if (GameObject* d = p.dragTarget.Get()) {
                    // Dragging begins with the first move after down, with no distance threshold,
                    // and that same move also sends the first OnDrag.
                    if (!p.data.dragging) {
                        p.data.dragging = true;
                        Send<IBeginDragHandler>(d, [&](auto* h) { h->OnBeginDrag(p.data); });
                    }
                    Send<IDragHandler>(d, [&](auto* h) { h->OnDrag(p.data); });
                }
            }
            break;
        }
        case PointerPhase::Up: {
            if (p.down) {
                p.down = false;
                if (GameObject* pr = p.press.Get())
                    Send<IPointerUpHandler>(pr, [&](auto* h) { h->OnPointerUp(p.data); });
                // A click needs the same click owner at down and at up, not the same graphic:
                // pressing a button's icon and releasing on its label still clicks. The order is
                // up, click, then end of drag.
                GameObject* clickHere = nullptr;
                FindHandler<IPointerClickHandler>(hit, &clickHere);
                if (GameObject* ct = p.clickTarget.Get(); ct && ct == clickHere && p.data.eligibleForClick)
                    Send<IPointerClickHandler>(ct, [&](auto* h) { h->OnPointerClick(p.data); });
                if (GameObject* d = p.dragTarget.Get(); d && p.data.dragging)
                    Send<IEndDragHandler>(d, [&](auto* h) { h->OnEndDrag(p.data); });
                p.press.Reset();
                p.clickTarget.Reset();
                p.dragTarget.Reset();
                p.data.pointerPress = nullptr;
                p.data.dragging = false;
            }
            // A touch that lifts leaves; the mouse stays where it is.
            if (pointerId != 0) UpdateHover(p, nullptr);
            if (!s.multiTouch && s.firstDown == pointerId) s.firstDown = -2;
            break;
        }
    }
}

// The group test is made at the hit itself, so a non-interactable group around the hit blocks
// handlers on parents outside that group too.
GameObject* EventSystem::HandlerOf(GameObject* hit, Handed kind) {
    if (!hit || !CanvasGroup::InteractableAt(hit->transform())) return nullptr;
    GameObject* owner = nullptr;
    if (kind == Handed::PointerDown)
        FindHandler<IPointerDownHandler>(hit, &owner);
    else if (kind == Handed::PointerUp)
        FindHandler<IPointerUpHandler>(hit, &owner);
    else
        FindHandler<IPointerClickHandler>(hit, &owner);
    return owner;
}

// Send searches again from owner, which implements the handler itself, so the call lands on the
// object that is returned.
GameObject* EventSystem::Hand(GameObject* hit, Handed kind, PointerEventData& data) {
    GameObject* owner = HandlerOf(hit, kind);
    if (!owner) return nullptr;
    if (kind == Handed::PointerDown)
        Send<IPointerDownHandler>(owner, [&](auto* h) { h->OnPointerDown(data); });
    else if (kind == Handed::PointerUp)
        Send<IPointerUpHandler>(owner, [&](auto* h) { h->OnPointerUp(data); });
    else
        Send<IPointerClickHandler>(owner, [&](auto* h) { h->OnPointerClick(data); });
    return owner;
}

}  // namespace Engine
