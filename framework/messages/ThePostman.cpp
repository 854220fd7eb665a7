/*
 * Keeps one type-erased handler per message id in a process-wide map. Register wraps a callable
 * and Store files it under the id; Execute looks it up and calls it only if the stored function
 * type matches. Entries whose owner has been destroyed are swept out before each store, lookup or
 * count, and a world reset empties the map.
 */
#include "framework/messages/ThePostman.h"

#include <map>

#include "engine/core/World.h"

namespace Vantix::GlobalHandle {
namespace {

struct Entry {
    std::shared_ptr<const std::any> handler;
    Engine::Object::AliveToken owner;
    bool Live() const { return !owner || owner->load(std::memory_order_acquire); }
};

using Book = std::map<std::string, Entry, std::less<>>;

// The map is never deleted, so the pointer captured by the reset hook stays valid.
Book& messageBook() {
    static Book* book = [] {
        auto* b = new Book();
        Engine::World::AddResetHook([b] { b->clear(); });
        return b;
    }();
    return *book;
}

Book& PrunedBook() {
    Book& book = messageBook();
    std::erase_if(book, [](const auto& item) { return !item.second.Live(); });
    return book;
}

}  // namespace

void ThePostman::Store(std::string_view id, std::any handler, const Engine::Object* owner) {
    Entry entry{std::make_shared<const std::any>(std::move(handler)),
                owner ? owner->Token() : Engine::Object::AliveToken{}};
    // Replaces handler and owner together, so the death of the previous owner no longer ends this
    // id.
    PrunedBook().insert_or_assign(std::string(id), std::move(entry));
}

// Returns a share of the handler, so one that unregisters or replaces its own id is not freed
// while it runs.
std::shared_ptr<const std::any> ThePostman::Find(std::string_view id) {
    Book& book = PrunedBook();
    auto it = book.find(id);
    return it == book.end() ? nullptr : it->second.handler;
}

void ThePostman::Execute(std::string_view id) {
    auto handler = Find(id);
    if (!handler) return;
    // A handler that takes an argument fails this cast, and the message is dropped silently.
    if (auto* fn = std::any_cast<std::function<void()>>(handler.get()); fn && *fn) (*fn)();
}

void ThePostman::UnRegister(std::string_view id) {
    Book& book = PrunedBook();
    if (auto it = book.find(id); it != book.end()) book.erase(it);
}

void ThePostman::Clear() {
    messageBook().clear();
}

bool ThePostman::HasKey(std::string_view id) {
    Book& book = PrunedBook();
    return book.find(id) != book.end();
}

int ThePostman::Count() {
    return static_cast<int>(PrunedBook().size());
}

std::vector<std::string> ThePostman::Keys() {
    std::vector<std::string> out;
    for (const auto& [id, entry] : PrunedBook()) out.push_back(id);
    return out;
}

std::vector<std::any> ThePostman::Values() {
    std::vector<std::any> out;
    for (const auto& [id, entry] : PrunedBook()) out.push_back(*entry.handler);
    return out;
}

}  // namespace Vantix::GlobalHandle
