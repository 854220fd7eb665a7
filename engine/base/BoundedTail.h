#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Engine {

// Keeps an in-memory record to its newest entries over a long run: once it holds twice `kept`,
// the oldest are dropped in one move, so appending stays amortised constant time and the record
// never holds more than 2 * kept. Records that matter in full also go to a file.
template <typename T>
void KeepTail(std::vector<T>& record, size_t kept) {
    if (record.size() < 2 * kept) return;
    record.erase(record.begin(), record.end() - static_cast<std::ptrdiff_t>(kept));
}

}  // namespace Engine
