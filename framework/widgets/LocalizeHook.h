#pragma once

#include <functional>
#include <string>

// How framework labels reach the template's localisation, which the framework cannot include:
// the template installs the lookup at start-up. Without one a key stays as it is.
class LocalizeHook {
public:
    using Lookup = std::function<std::string(const std::string& key)>;
    static void Install(Lookup lookup);
    static std::string GetString(const std::string& key);
};
