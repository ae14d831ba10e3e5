#pragma once

namespace runtime::interfaces {

// Release of references and listeners.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void dispose() = 0;
};

}  // namespace runtime::interfaces
