#pragma once

#include "platform/core/Error.h"

#include <string>

namespace platform::movie {

// A movie file that cannot be read: names the file, the place (a JSON pointer, or line and column for syntax)
// and the reason. The message is "file: place: reason".
class MovieFormatError : public core::Error {
public:
    MovieFormatError(std::string file, std::string place, std::string reason)
        : core::Error(file + ": " + (place.empty() ? std::string() : place + ": ") + reason),
          m_file(std::move(file)),
          m_place(std::move(place)),
          m_reason(std::move(reason))
    {
    }

    const char* name() const override { return "MovieFormatError"; }
    const std::string& file() const { return m_file; }
    const std::string& place() const { return m_place; }
    const std::string& reason() const { return m_reason; }

private:
    std::string m_file;
    std::string m_place;
    std::string m_reason;
};

}  // namespace platform::movie
