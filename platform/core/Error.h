#pragma once

#include <stdexcept>
#include <string>

namespace platform::core {

// The runtime's error family. Each carries the exact message text; `name()` is the class as the runtime names it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int errorID = 0) : std::runtime_error(message), m_errorID(errorID) {}

    std::string message() const { return what(); }
    int errorID() const { return m_errorID; }
    virtual const char* name() const { return "Error"; }
    // "Name: message", as the runtime prints an error.
    std::string toString() const { return std::string(name()) + ": " + what(); }

private:
    int m_errorID = 0;
};

#define QV_DECLARE_ERROR(Type)                                                 \
    class Type : public Error {                                                \
    public:                                                                    \
        using Error::Error;                                                    \
        const char* name() const override { return #Type; }                    \
    }

QV_DECLARE_ERROR(ArgumentError);
QV_DECLARE_ERROR(TypeError);
QV_DECLARE_ERROR(RangeError);
QV_DECLARE_ERROR(IllegalOperationError);
QV_DECLARE_ERROR(IOError);

#undef QV_DECLARE_ERROR

}  // namespace platform::core
