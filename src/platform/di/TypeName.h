#pragma once
#include <string>
#include <typeinfo>

namespace platform {

// Readable name of a compiler type name, for error messages.
std::string Demangle(const char* mangled);

template <class T>
const std::string& TypeName() {
    static const std::string name = Demangle(typeid(T).name());
    return name;
}

}  // namespace platform
