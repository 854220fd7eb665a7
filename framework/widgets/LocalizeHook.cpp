/*
 * One process-wide function object holds the lookup that GetString calls; Install replaces
 * whichever was there before.
 */
#include "framework/widgets/LocalizeHook.h"

namespace {
LocalizeHook::Lookup& TheLookup() {
    static LocalizeHook::Lookup lookup;
    return lookup;
}
}  // namespace

void LocalizeHook::Install(Lookup lookup) {
    TheLookup() = std::move(lookup);
}

std::string LocalizeHook::GetString(const std::string& key) {
    const Lookup& lookup = TheLookup();
    return lookup ? lookup(key) : key;
}
