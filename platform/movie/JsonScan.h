#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::movie::detail {

// A byte range of the scanned text.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// A syntax fault found while scanning: the byte offset and what was wrong there.
struct JsonSyntaxFault {
    std::size_t offset = 0;
    std::string reason;
};

// Checks JSON syntax without building a tree and finds the members of the top object and of one member of it, so
// that a movie's symbols can be located at load time and read on first use. Strict RFC 8259 (no comments, no trailing commas); strings must be
// valid UTF-8. Nesting deeper than MaxDepth is refused so that hostile input cannot exhaust the stack.
class JsonScanner final {
public:
    static constexpr int MaxDepth = 256;

    explicit JsonScanner(std::string_view text) : m_text(text) {}

    struct Member {
        std::string key;  // decoded
        TextSpan value;
    };

    // Checks that the whole text is one value surrounded by whitespace; throws JsonSyntaxFault. In the same pass
    // it lists the members of the top-level object into `top`, and those of its member `nestedKey` into `nested`.
    TextSpan scanDocument(std::vector<Member>* top = nullptr, std::string_view nestedKey = {},
                          std::vector<Member>* nested = nullptr);

    // Line and column (both from 1) of a byte offset, columns counted in bytes.
    std::pair<std::size_t, std::size_t> lineAndColumn(std::size_t offset) const;

private:
    TextSpan scanValue(std::size_t& pos, int depth, std::vector<Member>* record);
    void scanString(std::size_t& pos, std::string* decoded);
    void scanNumber(std::size_t& pos);
    void scanLiteral(std::size_t& pos, std::string_view word);
    void skipWhitespace(std::size_t& pos) const;
    [[noreturn]] void fail(std::size_t offset, std::string reason) const;

    std::string_view m_text;
    std::string_view m_nestedKey;
    std::vector<Member>* m_nested = nullptr;
};

}  // namespace platform::movie::detail
