/*
 * Starts an empty coroutine; the lone co_return is what makes Nothing a coroutine.
 */
#include "services/analytics/PushNotification.h"

#include "engine/time/Routine.h"

namespace {

Engine::Routine Nothing() {
    co_return;
}

}  // namespace

void PushNotification::Start() {
    StartCoroutine(Nothing());
}
