#include "platform/movie/MovieFile.h"

#include "platform/movie/ImageDecoder.h"
#include "platform/movie/JsonScan.h"
#include "platform/movie/MovieFormatError.h"
#include "platform/movie/SymbolReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform::movie {

namespace {

using Json = nlohmann::json;

bool isLinkageName(const std::string& name)
{
    if (name.empty() || name.size() > 200) {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '$' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// A named symbol placed `levels` levels below the symbol that holds it (more than one through inline symbols).
struct Reference {
    std::string name;
    int levels = 1;
};

// Collects the named symbols a definition places, in its own spans and its inline symbols' spans; returns the
// levels of inline symbols below it. Inline symbols nest no deeper than the file's JSON does.
int collectReferences(const SymbolDefinition& definition, int levels, std::vector<Reference>& references)
{
    int deepest = levels;
    auto visit = [&](const std::vector<display::TimelineSpan>& spans) {
        for (const auto& span : spans) {
            if (span.symbol) {
                deepest = std::max(deepest, collectReferences(static_cast<const SymbolDefinition&>(*span.symbol),
                                                              levels + 1, references));
            } else if (!span.symbolName.empty()) {
                references.push_back({span.symbolName, levels + 1});
            }
        }
    };
    visit(definition.children);
    if (definition.timeline) {
        visit(definition.timeline->spans);
    }
    return deepest;
}

}  // namespace

std::shared_ptr<MovieFile> MovieFile::load(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (!detail::readFileBytes(path, bytes)) {
        throw MovieFormatError(path, "", "the file cannot be opened (missing, a folder or unreadable)");
    }
    return core::make<MovieFile>(std::string(bytes.begin(), bytes.end()), path);
}

MovieFile::MovieFile(std::string text, std::string path) : m_text(std::move(text)), m_path(std::move(path))
{
    const auto slash = m_path.find_last_of('/');
    m_folder = slash == std::string::npos ? std::string() : m_path.substr(0, slash);
    readTopLevel();
}

void MovieFile::readTopLevel()
{
    detail::JsonScanner scanner(m_text);
    std::vector<detail::JsonScanner::Member> top;
    std::vector<detail::JsonScanner::Member> symbols;
    try {
        const detail::TextSpan document = scanner.scanDocument(&top, "symbols", &symbols);
        if (m_text[document.begin] != '{') {
            throw detail::JsonSyntaxFault{document.begin, "a movie file is a JSON object"};
        }
    } catch (const detail::JsonSyntaxFault& fault) {
        const auto [line, column] = scanner.lineAndColumn(fault.offset);
        throw MovieFormatError(m_path, "line " + std::to_string(line) + ", column " + std::to_string(column),
                               fault.reason);
    }

    auto value = [&](const detail::TextSpan& span) {
        return Json::parse(m_text.begin() + static_cast<std::ptrdiff_t>(span.begin),
                           m_text.begin() + static_cast<std::ptrdiff_t>(span.end));
    };
    auto fail = [&](const std::string& place, const std::string& reason) -> void {
        throw MovieFormatError(m_path, place, reason);
    };
    auto number = [&](const Json& json, const std::string& place, double min, double max) {
        if (!json.is_number() || !std::isfinite(json.get<double>())) {
            fail(place, "expected a number, found " + json.dump());
        }
        const double n = json.get<double>();
        if (n < min || n > max) {
            fail(place, json.dump() + " is out of range " + std::to_string(static_cast<int>(min)) + ".." +
                            std::to_string(static_cast<int>(max)));
        }
        return n;
    };

    bool hasFormat = false, hasVersion = false, hasRate = false, hasStage = false, hasSymbols = false;
    for (const auto& [key, span] : top) {
        const std::string place = "/" + detail::pointerToken(key);
        try {
            if (key == "format") {
                const Json json = value(span);
                if (json != FormatName) {
                    fail(place, "expected \"" + std::string(FormatName) + "\", found " + json.dump());
                }
                hasFormat = true;
            } else if (key == "version") {
                const Json json = value(span);
                const double version = number(json, place, 1, 1e9);
                if (version != std::floor(version)) {
                    fail(place, "a version is a whole number, found " + json.dump());
                }
                if (version > Version) {
                    fail(place, "version " + json.dump() + " is newer than this reader (version " +
                                    std::to_string(Version) + ")");
                }
                hasVersion = true;
            } else if (key == "frameRate") {
                m_frameRate = number(value(span), place, 1, 240);
                hasRate = true;
            } else if (key == "stage") {
                const Json json = value(span);
                if (!json.is_object()) {
                    fail(place, "expected {\"width\", \"height\"}, found " + json.dump());
                }
                for (auto it = json.begin(); it != json.end(); ++it) {
                    if (it.key() != "width" && it.key() != "height" && it.key().rfind('_', 0) != 0) {
                        fail(place + "/" + detail::pointerToken(it.key()), "unknown key \"" + it.key() + "\"");
                    }
                }
                for (const char* dimension : {"width", "height"}) {
                    if (!json.contains(dimension)) {
                        fail(place, std::string("missing required key \"") + dimension + "\"");
                    }
                }
                m_stageWidth = number(json.at("width"), place + "/width", 1, 16384);
                m_stageHeight = number(json.at("height"), place + "/height", 1, 16384);
                hasStage = true;
            } else if (key == "root") {
                const Json json = value(span);
                if (!json.is_string()) {
                    fail(place, "expected a linkage name, found " + json.dump());
                }
                m_root = json.get<std::string>();
            } else if (key == "paths") {
                m_paths = detail::readPaths(std::string_view(m_text).substr(span.begin, span.end - span.begin), m_path);
            } else if (key == "symbols") {
                if (m_text[span.begin] != '{') {
                    fail(place, "expected an object of linkage name to symbol");
                }
                hasSymbols = true;
            } else if (key.empty() || key[0] != '_') {
                fail(place, "unknown key \"" + key + "\"");
            }
        } catch (const Json::exception& error) {
            fail(place, detail::unreadableJson(error));
        }
    }
    const std::pair<bool, const char*> required[] = {{hasFormat, "format"},
                                                     {hasVersion, "version"},
                                                     {hasRate, "frameRate"},
                                                     {hasStage, "stage"},
                                                     {hasSymbols, "symbols"}};
    for (const auto& [present, key] : required) {
        if (!present) {
            fail("/", std::string("missing required key \"") + key + "\"");
        }
    }

    m_names.reserve(symbols.size());
    m_index.reserve(symbols.size());
    for (const auto& [name, span] : symbols) {
        const std::string place = "/symbols/" + detail::pointerToken(name);
        if (!isLinkageName(name)) {
            fail(place, "\"" + name + "\" is no linkage name (1..200 letters, digits, '_', '$' or '.')");
        }
        if (m_text[span.begin] != '{') {
            fail(place, "a symbol is an object with a \"kind\"");
        }
        if (!m_index.emplace(name, Entry{span.begin, span.end, nullptr}).second) {
            fail(place, "the linkage name \"" + name + "\" is defined twice");
        }
        m_names.push_back(name);
    }
    if (!m_root.empty() && !hasSymbol(m_root)) {
        fail("/root", "no symbol named \"" + m_root + "\"");
    }
}

std::shared_ptr<const SymbolDefinition> MovieFile::symbol(const std::string& name) const
{
    auto definition = read(name);
    if (definition) {
        checkNesting(name);
    }
    return definition;
}

std::shared_ptr<const SymbolDefinition> MovieFile::read(const std::string& name) const
{
    auto found = m_index.find(name);
    if (found == m_index.end()) {
        return nullptr;
    }
    const Entry& entry = found->second;
    if (!entry.definition) {
        detail::SymbolReadContext context;
        context.file = m_path;
        context.pointer = "/symbols/" + detail::pointerToken(name);
        context.paths = &m_paths;
        context.hasSymbol = [this](const std::string& other) { return hasSymbol(other); };
        entry.definition = detail::readSymbol(std::string_view(m_text).substr(entry.begin, entry.end - entry.begin),
                                              name, context);
    }
    return entry.definition;
}

// Walks the symbols below `name` depth first with a stack of its own (no recursion), remembering the levels each
// checked symbol holds so that every symbol is walked once. A symbol that cannot be read counts as holding
// nothing here: its own fault shows when it is used.
void MovieFile::checkNesting(const std::string& name) const
{
    if (m_nesting.count(name)) {
        return;
    }
    struct Open {
        std::string name;
        int depth = 0;   // levels from `name` down to this symbol
        int levels = 0;  // levels this symbol holds, as far as walked
        std::vector<Reference> references;
        std::size_t next = 0;
    };
    std::vector<Open> open;
    auto tooDeep = [&](const std::string& below) {
        throw MovieFormatError(m_path, "/symbols/" + detail::pointerToken(name),
                               name + " nests symbols more than " + std::to_string(MaxNesting) +
                                   " levels deep (through " + below + ")");
    };
    auto enter = [&](const std::string& symbolName, int depth) {
        Open entry{symbolName, depth, 0, {}, 0};
        std::shared_ptr<const SymbolDefinition> definition;
        try {
            definition = read(symbolName);
        } catch (const core::Error&) {
        }
        if (definition) {
            entry.levels = collectReferences(*definition, 0, entry.references);
        }
        if (depth + entry.levels > MaxNesting) {
            tooDeep(symbolName);
        }
        open.push_back(std::move(entry));
    };
    enter(name, 0);
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.references.size()) {
            const int levels = top.levels;
            m_nesting[top.name] = levels;
            open.pop_back();
            if (!open.empty()) {
                Open& parent = open.back();
                parent.levels = std::max(parent.levels, parent.references[parent.next - 1].levels + levels);
            }
            continue;
        }
        const Reference reference = top.references[top.next++];
        const int depth = top.depth + reference.levels;
        if (auto checked = m_nesting.find(reference.name); checked != m_nesting.end()) {
            if (depth + checked->second > MaxNesting) {
                tooDeep(reference.name);
            }
            top.levels = std::max(top.levels, reference.levels + checked->second);
            continue;
        }
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].name == reference.name) {
                std::string chain;
                for (std::size_t j = i; j < open.size(); ++j) {
                    chain += open[j].name + " > ";
                }
                throw MovieFormatError(m_path, "/symbols/" + detail::pointerToken(top.name),
                                       "a symbol places itself: " + chain + reference.name);
            }
        }
        enter(reference.name, depth);
    }
}

std::string MovieFile::resolveFile(const std::string& relative) const
{
    return m_folder.empty() ? relative : m_folder + "/" + relative;
}

void MovieFile::validateAll() const
{
    for (const auto& name : m_names) {
        symbol(name);
    }
}

}  // namespace platform::movie
