/*
 * Keeps a bounded record of the calls and callbacks of one service. RecordCall and RecordCallback
 * both go through Add, which stamps the entry with the current thread and a number from a counter
 * that all journals share. The readers return copies or counts taken under the journal's mutex, so
 * their results stay usable while other threads write.
 */
#include "sdk/core/Journal.h"

#include <atomic>

#include "engine/base/BoundedTail.h"
#include "engine/time/MainThread.h"

namespace Sdk {
namespace {
std::atomic<uint64_t> g_sequence{0};
// Tests read recent entries; a long run keeps only a tail so memory stays flat.
constexpr size_t kKeptEntries = 1024;
}  // namespace

void Journal::RecordCall(std::string call, std::vector<std::string> args) {
    Add(std::move(call), std::move(args), false);
}

void Journal::RecordCallback(std::string name, std::vector<std::string> args) {
    Add(std::move(name), std::move(args), true);
}

void Journal::Add(std::string call, std::vector<std::string> args, bool callback) {
    JournalEntry e;
    e.call = std::move(call);
    e.args = std::move(args);
    e.callback = callback;
    e.thread = std::this_thread::get_id();
    e.mainThread = Engine::MainThread::IsMainThread();
    std::lock_guard lock(mutex_);
    // Numbered under the lock so that the entries of one journal stay in rising sequence; numbered
    // earlier, two threads could append 8 before 7.
    e.sequence = ++g_sequence;
    entries_.push_back(std::move(e));
    Engine::KeepTail(entries_, kKeptEntries);
}

std::vector<JournalEntry> Journal::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<JournalEntry> Journal::Entries(std::string_view call) const {
    std::lock_guard lock(mutex_);
    std::vector<JournalEntry> out;
    for (const auto& e : entries_)
        if (e.call == call) out.push_back(e);
    return out;
}

// Counts only the entries still kept, so after a long run it can be lower than the number of calls
// made.
int Journal::Count(std::string_view call) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_)
        if (e.call == call) ++n;
    return n;
}

std::optional<JournalEntry> Journal::Last(std::string_view call) const {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->call == call) return *it;
    return std::nullopt;
}

std::vector<std::string> Journal::Calls() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.call);
    return out;
}

void Journal::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Sdk
