/*
 * Hands out listener ids from one process-wide counter that starts at 1, as 0 means none.
 */
#include "framework/messages/OwnedList.h"

#include <atomic>

namespace Vantix {

ListenerId NextListenerId() {
    static std::atomic<ListenerId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Vantix
