#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Sdk {

struct JournalEntry {
    uint64_t sequence = 0;  // one counter across every journal, so services can be ordered
    std::string call;
    std::vector<std::string> args;
    bool callback = false;  // raised by the stand-in, as opposed to a call made on it
    std::thread::id thread;
    bool mainThread = false;
};

// What a stand-in was asked and what it answered, with the thread of each answer. Any thread may
// write; tests read it.
class Journal {
public:
    explicit Journal(std::string service) : service_(std::move(service)) {}

    void RecordCall(std::string call, std::vector<std::string> args = {});
    void RecordCallback(std::string name, std::vector<std::string> args = {});

    std::vector<JournalEntry> Entries() const;
    std::vector<JournalEntry> Entries(std::string_view call) const;
    int Count(std::string_view call) const;
    std::optional<JournalEntry> Last(std::string_view call) const;
    // The names of the entries in order, handy for checking a sequence of calls.
    std::vector<std::string> Calls() const;
    void Clear();

    const std::string& service() const { return service_; }

private:
    void Add(std::string call, std::vector<std::string> args, bool callback);

    std::string service_;
    mutable std::mutex mutex_;
    std::vector<JournalEntry> entries_;
};

}  // namespace Sdk
