/*
 * Runs popup pushes and pops one after another: callers append requests to the queue, and Update
 * starts the next one once isScreenBusy is clear. The stack holds live popups with the top at the
 * front, while the cache keeps one popup per class, so a popup hidden by a pop can be shown again
 * without being rebuilt. A finished pop gives focus to the new top. Both containers hold Refs that
 * turn null when a popup is destroyed, hence the pruning before they are read. Scene loads clear
 * the stack and may hold activation back while an overlay closes.
 */
#include "framework/popups/UIManager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/ResourceManager.h"
#include "framework/popups/MessagePopup.h"
#include "framework/popups/SceneTransition.h"
#include "framework/popups/ToastObject.h"

namespace {

// Shared by the whole process, not kept per manager. With no path set, ShowMessageDialog ends in
// ShowPopup's empty-name return; with no finder set, GetLobbyScene gives null.
struct Hooks {
    std::string messagePopupPath;
    std::function<MainMenu*(Engine::GameObject*)> lobbyFinder;
};
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

// The highest sorting order handed out. After it the counter goes back to DEFAULT_POPUP_ORDER, so
// adding 1 cannot overflow an int.
constexpr int kLastPopupOrder = std::numeric_limits<int>::max() - 1;

// Marks a popup's routine as over however it ends: finished, thrown, or stopped because the popup
// was deactivated or destroyed (its frame is freed then, and this with it).
struct EndMark {
    // Shared with the stack routine that polls it, because the popup's routine may be freed before
    // the flag is next read.
    std::shared_ptr<bool> done;
    ~EndMark() { *done = true; }
};

Engine::Routine Tracked(Engine::Routine inner, std::shared_ptr<bool> done) {
    EndMark mark{std::move(done)};
    co_await std::move(inner);
}

// Runs the popup's routine as the popup's own, so it can never outlive the popup; false when it
// could not start (the routine is then over already).
bool RunOnPopup(BasePopup* popup, Engine::Routine routine, const std::shared_ptr<bool>& done) {
    if (!popup->gameObject()->activeInHierarchy()) return false;
    return static_cast<bool>(popup->StartCoroutine(Tracked(std::move(routine), done)));
}

// BasePopup is polymorphic, so typeid gives the object's real class, the same key a template is
// registered under when its popup is exactly that class.
std::type_index ClassOfPopup(const BasePopup* popup) {
    return std::type_index(typeid(*popup));
}

void LogFailure(const char* where, const std::exception& e) {
    Engine::Debug::LogError(std::string("UIManager - ") + where + " - " + e.what());
}

}  // namespace

void UIManager::SetMessagePopupPath(std::string path) {
    TheHooks().messagePopupPath = std::move(path);
}

void UIManager::SetLobbyFinder(std::function<MainMenu*(Engine::GameObject*)> finder) {
    TheHooks().lobbyFinder = std::move(finder);
}

void UIManager::OnEnable() {
    // The handler is held by the scene manager, so it captures a Ref and does nothing if this
    // manager is gone.
    Engine::Ref<UIManager> self = this;
    sceneLoadedToken_ =
        Engine::SceneManager::AddSceneLoaded([self](Engine::Scene* scene, Engine::LoadSceneMode mode) {
            if (UIManager* m = self.Get()) m->OnSceneLoaded(scene, mode);
        });
}

void UIManager::OnDisable() {
    Engine::SceneManager::RemoveSceneLoaded(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
}

void UIManager::OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode) {
    Engine::Debug::Log("OnSceneLoaded: " + (scene ? scene->name : std::string()));
    Engine::Debug::Log(mode == Engine::LoadSceneMode::Single ? "Single" : "Additive");
    if (sceneLoadedCallback) sceneLoadedCallback();
}

void UIManager::Prune() {
    std::erase_if(pseudoStack, [](const Engine::Ref<BasePopup>& p) { return !p; });
    std::erase_if(cache, [](const auto& entry) { return !entry.second; });
}

// Starts at most one request per frame. With a pop of a dead popup, push A and push B queued, one
// call drops the pop and starts A, and B waits until A's routine is over.
void UIManager::Update() {
    if (isScreenBusy) return;
    while (!queue.empty()) {
        // Taken off the queue before its routine starts, since popup code run from there may queue
        // requests of its own.
        QueuedPopup request = std::move(queue.front());
        queue.pop_front();
        if (request.popIt) {
            // A pop of a popup that went with its scene has nothing left to do.
            if (!request.popup) continue;
            StartCoroutine(PopRoutine(this, std::move(request)));
        } else {
            StartCoroutine(PushRoutine(this, std::move(request)));
        }
        return;
    }
}

void UIManager::ShowPopup(const std::string& name, PopupInfo info) {
    ShowPopup(name, std::make_shared<const PopupInfo>(std::move(info)));
}

// Checks the request and queues it; the popup itself is built or reused later, in PushRoutine. A
// name that cannot be loaded, or a template without a popup class, is logged and dropped here.
void UIManager::ShowPopup(const std::string& name, std::shared_ptr<const PopupInfo> info) {
    if (name.empty()) return;
    Engine::Debug::Log("ShowPopup: " + name);
    const Engine::Template* screen = ResourceManager::Instance()->Load<Engine::Template>(name);
    if (!screen) {
        Engine::Debug::LogError("UIManager - ShowPopup - obj null");
        return;
    }
    if (!BasePopup::ClassOf(screen)) {
        Engine::Debug::LogError("UIManager - ShowPopup - screen null");
        return;
    }
    QueuedPopup request;
    request.popupTemplate = screen;
    request.info = std::move(info);
    queue.push_back(std::move(request));
    // This is the last requested name, set before the popup is on screen; HidePopup clears it.
    currentScreen = name;
}

// A live popup stays in the cache in spite of the name; only an entry whose popup was destroyed is
// erased. The hide methods use it to ask whether a class has a live cached popup.
BasePopup* UIManager::TakeFromCache(std::type_index type) {
    auto it = cache.find(type);
    if (it == cache.end()) return nullptr;
    if (!it->second) {
        cache.erase(it);
        return nullptr;
    }
    return it->second.Get();
}

// Finds or builds the one popup of a class and leaves it on the stack. A cached popup is reused
// without running Setup again, and topMatch says that the front of the stack already has this
// class, so the order can stay as it is. Null means that Create failed and nothing was added.
BasePopup* UIManager::Place(const Engine::Template* screen, std::type_index type, bool topMatch) {
    if (BasePopup* cached = TakeFromCache(type)) {
        if (!topMatch) {
            cached->gameObject()->SetActive(true);
            cached->OnFocus();
            // Removed before it is inserted, so that a popup has one entry: showing A again on the
            // stack C, B, A gives A, C, B.
            std::erase_if(pseudoStack,
                          [cached](const Engine::Ref<BasePopup>& p) { return p.Get() == cached; });
            pseudoStack.insert(pseudoStack.begin(), cached);
        }
        return cached;
    }
    if (topMatch) {
        // The cache was emptied under a shown popup: that popup is still the one of its class,
        // so it takes the request rather than a second copy that no pop would ever close.
        BasePopup* top = pseudoStack.front().Get();
        cache.insert_or_assign(type, top);
        return top;
    }
    BasePopup* popup = BasePopup::Create(screen, false);
    if (!popup) return nullptr;
    Engine::Transform* t = popup->transform();
    // Parented before it is placed, because the local scale, anchors and size set below are
    // relative to the parent.
    if (Engine::GameObject* canvas = canvasObject.Get()) t->SetParent(canvas->transform(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetPosition({0, 0, 0});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) {
        if (popup->GetComponent<Engine::Canvas>()) {
            // Anchors on opposite corners with no size delta make the popup fill its parent at any
            // resolution. A popup without its own canvas keeps its template's anchors.
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
            rect->SetPivot({0.5f, 0.5f});
        } else {
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
            Engine::Vector2 size = rect->sizeDelta();
            Engine::Debug::Log(
                Engine::Format("UIManager - ShowPopup - sizeDelta ({0}, {1})", size.x, size.y));
        }
    }
    cache.insert_or_assign(type, popup);
    pseudoStack.insert(pseudoStack.begin(), popup);
    return popup;
}

// Puts the popup in front of the others. A canvas takes the next sorting order, and its instance
// id is remembered so that FinishPop knows to give an order back; without a canvas the sibling
// order decides, so the popup goes last.
void UIManager::FinishPush(BasePopup* popup) {
    if (auto* canvas = popup->GetComponent<Engine::Canvas>()) {
        canvas->sortingLayerName = "UI";
        canvas->overrideSorting = true;
        canvas->sortingOrder = popupOrder;
        popupOrder = popupOrder == kLastPopupOrder ? DEFAULT_POPUP_ORDER : popupOrder + 1;
        raisedOrder_.insert(popup->GetInstanceID());
    } else {
        popup->transform()->SetAsLastSibling();
    }
}

Engine::Routine UIManager::PushRoutine(UIManager* self, QueuedPopup request) {
    self->isScreenBusy = true;
    Engine::Ref<BasePopup> popup;
    auto done = std::make_shared<bool>(false);
    bool running = false;
    // A std::exception from loading, Setup or the popup's own code is logged and execution goes on
    // to clear isScreenBusy; left set, it would stop the queue for good.
    try {
        self->Prune();
        // ShowPopup turns away templates without a registered class, so a request it queued has a
        // value here.
        std::type_index type = *BasePopup::ClassOf(request.popupTemplate);
        // Relies on the Prune above: the front entry is dereferenced, so it must be live.
        const bool topMatch =
            !self->pseudoStack.empty() && ClassOfPopup(self->pseudoStack.front().Get()) == type;
        popup = self->Place(request.popupTemplate, type, topMatch);
        if (BasePopup* p = popup.Get()) {
            self->FinishPush(p);
            running = RunOnPopup(p, p->PushRoutine(request.info), done);
        }
    } catch (const std::exception& e) {
        LogFailure("PushRoutine", e);
    }
    // Polls once a frame until EndMark sets the flag, which also happens when the popup is
    // destroyed or deactivated midway. A routine that could not start is not waited for.
    if (running)
        while (!*done) co_await Engine::NextFrame{};
    self->isScreenBusy = false;
    co_await Engine::NextFrame{};
}

// Takes the popup off the screen and the stack once its closing routine is over. It may be null
// when the popup was destroyed during that routine; then only the pruning and the refocus remain.
void UIManager::FinishPop(BasePopup* popup) {
    if (popup) {
        if (popup->isDestroyWhenPop) {
            auto it = cache.find(ClassOfPopup(popup));
            // The class's entry may belong to another popup by now, so it is erased only when it
            // is this one.
            if (it != cache.end() && it->second.Get() == popup) cache.erase(it);
            Engine::Object::Destroy(popup->gameObject());
        } else {
            popup->gameObject()->SetActive(false);
        }
        std::erase_if(pseudoStack, [popup](const Engine::Ref<BasePopup>& p) { return p.Get() == popup; });
        // Lowers the counter only for a popup that took an order in FinishPush; erasing the id
        // keeps a later pop of the same popup from lowering it again.
        if (raisedOrder_.erase(popup->GetInstanceID()) > 0) --popupOrder;
    }
    Prune();
    // The default OnFocus reactivates the new top if it had been hidden when it lost focus.
    if (BasePopup* top = TopPopup()) top->OnFocus();
}

Engine::Routine UIManager::PopRoutine(UIManager* self, QueuedPopup request) {
    self->isScreenBusy = true;
    auto done = std::make_shared<bool>(false);
    bool running = false;
    try {
        if (BasePopup* p = request.popup.Get()) running = RunOnPopup(p, p->PopRoutine(), done);
    } catch (const std::exception& e) {
        LogFailure("PopRoutine", e);
    }
    if (running)
        while (!*done) co_await Engine::NextFrame{};
    // Kept apart from the first try block, so a popup whose closing routine throws on creation is
    // still removed.
    try {
        self->FinishPop(request.popup.Get());
    } catch (const std::exception& e) {
        LogFailure("PopRoutine", e);
    }
    self->isScreenBusy = false;
}

bool UIManager::IsDueToPop(const BasePopup* popup) const {
    return std::any_of(queue.begin(), queue.end(),
                       [popup](const QueuedPopup& q) { return q.popIt && q.popup.Get() == popup; });
}

void UIManager::QueuePop(BasePopup* popup) {
    QueuedPopup request;
    request.popup = popup;
    request.popIt = true;
    queue.push_back(std::move(request));
}

// With C, B, A on the stack and a pop of C waiting in the queue, this returns B.
BasePopup* UIManager::GetNextUnpoppedPopup() {
    Prune();
    // Queued pops take popups off the top, so the next one is the first not already taken.
    for (const auto& p : pseudoStack)
        if (!IsDueToPop(p.Get())) return p.Get();
    return nullptr;
}

// Only queues the pop: the returned popup is still on the stack until a later Update has run it.
BasePopup* UIManager::HidePopup() {
    BasePopup* popup = GetNextUnpoppedPopup();
    if (!popup) return nullptr;
    QueuePop(popup);
    currentScreen.clear();
    return popup;
}

// Queues pops from the top down to and including the first popup of the class: for B on the stack
// C, B, A it queues C, then B, and returns B. A class with no live cached popup returns null
// before anything is queued.
BasePopup* UIManager::HidePopup(std::type_index type) {
    if (!TakeFromCache(type)) return nullptr;
    while (BasePopup* popup = HidePopup())
        if (ClassOfPopup(popup) == type) return popup;
    return nullptr;
}

// Pops this one popup wherever it lies in the stack and leaves those above it. A null popup, one
// already due to pop and one not on the stack all give null.
BasePopup* UIManager::HidePopup(BasePopup* popup) {
    Prune();
    if (!popup || IsDueToPop(popup)) return nullptr;
    auto it = std::find_if(pseudoStack.begin(), pseudoStack.end(),
                           [popup](const Engine::Ref<BasePopup>& p) { return p.Get() == popup; });
    if (it == pseudoStack.end()) return nullptr;
    QueuePop(popup);
    currentScreen.clear();
    return popup;
}

// Like the hide by class, but the popup of that class stays: for B on the stack C, B, A only C is
// queued.
void UIManager::HidePopupToScreen(std::type_index type) {
    if (!TakeFromCache(type)) return;
    while (BasePopup* next = GetNextUnpoppedPopup()) {
        if (ClassOfPopup(next) == type) return;
        HidePopup();
    }
}

BasePopup* UIManager::HidePopupByName(const std::string& popName) {
    Prune();
    BasePopup* found = nullptr;
    for (const auto& p : pseudoStack) {
        const std::string& name = p->gameObject()->name;
        // The scan goes on after a match, so of several popups whose names contain the text the
        // one lowest in the stack is taken.
        if (!name.empty() && name.find(popName) != std::string::npos) found = p.Get();
    }
    if (found) QueuePop(found);
    return found;
}

BasePopup* UIManager::TopPopup() {
    Prune();
    return pseudoStack.empty() ? nullptr : pseudoStack.front().Get();
}

BasePopup* UIManager::PendingTopScreen() {
    Prune();
    return pseudoStack.size() >= 2 ? pseudoStack[1].Get() : nullptr;
}

BasePopup* UIManager::UnderTopScreen() {
    return PendingTopScreen();
}

// Returns the live container, which later pushes and pops change, so a caller should not keep
// iterators into it across frames.
const std::vector<Engine::Ref<BasePopup>>& UIManager::GetUIScreens() {
    Prune();
    return pseudoStack;
}

void UIManager::SetCanvas(Engine::GameObject* canvas) {
    canvasObject = canvas;
    // Cached popups were parented under the previous canvas, so the next push of a class builds a
    // new one under this canvas. The old popups are not destroyed here, and Place handles one that
    // is still on top.
    cache.clear();
}

bool UIManager::IsLobbyScene() {
    return GetLobbyScene() != nullptr;
}

MainMenu* UIManager::GetLobbyScene() {
    Engine::GameObject* canvas = canvasObject.Get();
    if (!canvas || !TheHooks().lobbyFinder) return nullptr;
    return TheHooks().lobbyFinder(canvas);
}

void UIManager::ShowWarnNotify(const std::string& message) {
    ToastObject* toast = ToastObject::Instance();
    if (!toast) {
        Engine::Debug::LogWarning("UIManager - ShowWarnNotify - no toast in the scene: " + message);
        return;
    }
    toast->Show(message, 1);
}

void UIManager::ShowMessageDialog(const std::string& title, const std::string& message,
                                  std::function<void()> callback) {
    PopupInfo info;
    info.Add(MessagePopup::TITLE_KEY, title);
    info.Add(MessagePopup::MESSAGE_KEY, message);
    // Stored as exactly std::function<void()>, the type MessagePopup reads back; an empty callback
    // is stored too and skipped on the click.
    info.Add(MessagePopup::ACTION_KEY, std::move(callback));
    ShowPopup(TheHooks().messagePopupPath, std::move(info));
}

void UIManager::ClearStack() {
    // Only forgets the order: the popups are neither hidden nor destroyed, and their cache entries
    // stay.
    pseudoStack.clear();
}

void UIManager::LoadScene(const std::string& sceneName, std::function<void()> callback, bool transition) {
    // Stored before the load starts, because OnSceneLoaded is what runs it.
    sceneLoadedCallback = std::move(callback);
    useTransition = transition;
    ClearStack();
    StartCoroutine(LoadSceneRoutine(sceneName, transition));
}

// Takes the name by value, since the coroutine's frame outlives the caller's string.
Engine::Routine UIManager::LoadSceneRoutine(std::string sceneName, bool transition) {
    std::shared_ptr<Engine::AsyncOperation> op = Engine::SceneManager::LoadSceneAsync(sceneName);
    if (!op) co_return;
    if (transition) {
        // Loading goes on in the background, but the new scene cannot replace the current one
        // until the overlay has had time to cover it.
        op->allowSceneActivation = false;
        // Without an overlay in the scene the wait is the overlay's own default.
        SceneTransition* overlay = SceneTransition::Instance();
        co_await Engine::WaitForSeconds{overlay ? overlay->transtiontionTime : SceneTransition::kDefaultTime};
    } else {
        co_await Engine::NextFrame{};
    }
    op->allowSceneActivation = true;
}
