/*
 * Stores callbacks on shelves, one per main tag, and runs them on request. Register, Execute and
 * the two-tag UnRegister reach a shelf through FindShelf, which first drops actions whose owner is
 * gone. Execute works on a copy of the shelf, so callbacks are free to change the book while it
 * runs.
 */
#include "framework/singletons/TheLibrarian.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace Vantix::GlobalHandle {
namespace {

struct Action {
    std::string extraTag;
    std::shared_ptr<const std::function<void()>> fn;
    Engine::Object::AliveToken owner;
    // Without an owner token the action stays until it is unregistered, replaced or cleared.
    bool Live() const { return !owner || owner->load(std::memory_order_acquire); }
};
struct Shelf {
    std::string mainTag;
    std::vector<Action> actions;  // in registration order; a replaced action keeps its place
};
using Book = std::vector<Shelf>;

Book& theBook() {
    // The book is allocated once and not deleted, so the reset hook's pointer stays valid; a world
    // reset only empties it.
    static Book* book = [] {
        auto* b = new Book();
        Engine::World::AddResetHook([b] { b->clear(); });
        return b;
    }();
    return *book;
}

// The returned pointer is good only until the book next changes, since shelves sit in a vector
// that may move them.
Shelf* FindShelf(std::string_view mainTag) {
    Book& book = theBook();
    auto it = std::find_if(book.begin(), book.end(), [&](const Shelf& s) { return s.mainTag == mainTag; });
    if (it == book.end()) return nullptr;
    std::erase_if(it->actions, [](const Action& a) { return !a.Live(); });
    return &*it;
}

}  // namespace

void TheLibrarian::Register(std::string_view mainTag, std::string_view extraTag,
                            std::function<void()> updateAction, const Engine::Object* owner) {
    Action action{std::string(extraTag),
                  std::make_shared<const std::function<void()>>(std::move(updateAction)),
                  owner ? owner->Token() : Engine::Object::AliveToken{}};
    Shelf* shelf = FindShelf(mainTag);
    if (!shelf) {
        theBook().push_back(Shelf{std::string(mainTag), {std::move(action)}});
        return;
    }
    // Registering B again in A, B, C keeps it second. If B's owner had died, FindShelf has removed
    // it already and the new B goes last.
    auto it = std::find_if(shelf->actions.begin(), shelf->actions.end(),
                           [&](const Action& a) { return a.extraTag == extraTag; });
    if (it == shelf->actions.end()) {
        shelf->actions.push_back(std::move(action));
    } else {
        *it = std::move(action);
    }
}

void TheLibrarian::UnRegister(std::string_view mainTag) {
    std::erase_if(theBook(), [&](const Shelf& s) { return s.mainTag == mainTag; });
}

void TheLibrarian::UnRegister(std::string_view mainTag, std::string_view extraTag) {
    // The shelf stays even when its last action goes, so the main tag keeps its place in
    // ExecuteAll.
    if (Shelf* shelf = FindShelf(mainTag))
        std::erase_if(shelf->actions, [&](const Action& a) { return a.extraTag == extraTag; });
}

void TheLibrarian::Execute(std::string_view mainTag) {
    Shelf* shelf = FindShelf(mainTag);
    if (!shelf) return;
    // Actions may register, unregister or destroy their owner while they run.
    std::vector<Action> snapshot = shelf->actions;
    // The copy shares each function, keeping it alive even if it is replaced mid-run. Liveness is
    // checked again per action because an earlier one may have destroyed the owner; an action
    // merely unregistered during the run still runs.
    for (const Action& a : snapshot) {
        if (a.Live() && *a.fn) (*a.fn)();
    }
}

void TheLibrarian::ExecuteAll() {
    std::vector<std::string> tags;
    // Tags are copied first because actions may alter the book. A tag removed before its turn is
    // skipped by Execute, and one added meanwhile waits for the next call.
    for (const Shelf& s : theBook()) tags.push_back(s.mainTag);
    for (const std::string& tag : tags) Execute(tag);
}

void TheLibrarian::ClearAll() {
    theBook().clear();
}

}  // namespace Vantix::GlobalHandle
