#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace platform::core {

std::string Object::toString() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (auto pos = name.rfind("::"); pos != std::string::npos) {
        name = name.substr(pos + 2);
    }
    return "[object " + name + "]";
}

}  // namespace platform::core
