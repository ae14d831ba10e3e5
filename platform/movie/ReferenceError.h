#pragma once

#include "platform/core/Error.h"

#include <string>

namespace platform::movie {

// A linkage name that no code domain defines, as the runtime reports an undefined class:
// "Error #1065: Variable NAME is not defined." (error id 1065).
class ReferenceError : public core::Error {
public:
    explicit ReferenceError(const std::string& linkageName)
        : core::Error("Error #1065: Variable " + linkageName + " is not defined.", 1065)
    {
    }

    const char* name() const override { return "ReferenceError"; }
};

}  // namespace platform::movie
