#pragma once

#include "platform/core/Object.h"
#include "platform/movie/SymbolDefinition.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::movie {

// A movie file as read: its frame rate, stage size and symbols. Loading checks the syntax of the whole file and
// the top level, and only locates the symbols; each symbol is read on its first use and kept. Immutable to its
// users (the cache of read symbols is its own affair). Faults throw MovieFormatError naming the file and place.
class MovieFile final : public core::Object {
public:
    static constexpr const char* FormatName = "quillvane-movie";
    static constexpr int Version = 1;
    // Levels of symbols placed inside symbols that one symbol may hold; building recurses once per level.
    static constexpr int MaxNesting = 128;

    // `path` names the file in messages and is the folder that relative file names start from.
    MovieFile(std::string text, std::string path);

    // Reads the file; a missing or unreadable file is a MovieFormatError too.
    [[nodiscard]] static std::shared_ptr<MovieFile> load(const std::string& path);

    const std::string& path() const { return m_path; }
    // The folder of the file ("" for a bare name), with no trailing slash.
    const std::string& folder() const { return m_folder; }
    double frameRate() const { return m_frameRate; }
    double stageWidth() const { return m_stageWidth; }
    double stageHeight() const { return m_stageHeight; }
    // The symbol the loader shows as its content; empty when the file names none.
    const std::string& root() const { return m_root; }
    std::size_t byteSize() const { return m_text.size(); }

    bool hasSymbol(const std::string& name) const { return m_index.count(name) != 0; }
    // Linkage names in file order.
    const std::vector<std::string>& symbolNames() const { return m_names; }
    // The symbol's definition, read on first use; null when the file has no such symbol. The symbols it places,
    // directly or further down, are read too: a symbol that places itself (A in A, or A in B in A) or nests more
    // than MaxNesting levels is a MovieFormatError naming the chain.
    std::shared_ptr<const SymbolDefinition> symbol(const std::string& name) const;
    // The full path of a file named by a symbol (relative to this file's folder).
    std::string resolveFile(const std::string& relative) const;
    // Reads every symbol now; throws on the first fault.
    void validateAll() const;

private:
    struct Entry {
        std::size_t begin = 0;
        std::size_t end = 0;
        mutable std::shared_ptr<const SymbolDefinition> definition;
    };

    void readTopLevel();
    std::shared_ptr<const SymbolDefinition> read(const std::string& name) const;  // without the nesting check
    void checkNesting(const std::string& name) const;

    std::string m_text;
    std::string m_path;
    std::string m_folder;
    double m_frameRate = 30;
    double m_stageWidth = 0;
    double m_stageHeight = 0;
    std::string m_root;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, Entry> m_index;
    std::map<std::string, std::shared_ptr<const std::vector<double>>> m_paths;
    mutable std::unordered_map<std::string, int> m_nesting;  // checked symbols: the levels they hold
};

}  // namespace platform::movie
