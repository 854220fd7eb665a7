/*
 * Demangles a type's runtime name through the C++ ABI, strips anonymous-namespace markers, then
 * turns each scope separator into a dot.
 */
#include "framework/singletons/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vantix::Detail {

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // On failure the raw mangled name goes through the same steps.
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Types local to a source file would otherwise carry this prefix into object names.
    const std::string anonymous = "(anonymous namespace)::";
    for (size_t at; (at = name.find(anonymous)) != std::string::npos;) name.erase(at, anonymous.size());
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            // Skips the pair's second colon, so "A::B" gives "A.B"; a lone colon is copied.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace Vantix::Detail
