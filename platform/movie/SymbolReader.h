#pragma once

#include "platform/movie/SymbolDefinition.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::movie::detail {

// What reading one symbol needs to know about the file it comes from.
struct SymbolReadContext {
    std::string file;     // for messages
    std::string pointer;  // JSON pointer of the symbol, e.g. "/symbols/MainMV"
    const std::map<std::string, std::shared_ptr<const std::vector<double>>>* paths = nullptr;
    std::function<bool(const std::string&)> hasSymbol;  // whether a linkage name exists in the file
};

// Reads one symbol's JSON text (already checked for syntax) into its definition; throws MovieFormatError naming
// the file and the JSON pointer of the fault.
std::shared_ptr<const SymbolDefinition> readSymbol(std::string_view json, const std::string& name,
                                                   const SymbolReadContext& context);

// Reads a movie's named paths (the "paths" member's JSON text).
std::map<std::string, std::shared_ptr<const std::vector<double>>> readPaths(std::string_view json,
                                                                           const std::string& file);

// "unreadable JSON: <reason>" for an error of the JSON library (its "[json.exception...]" tag left out).
std::string unreadableJson(const std::exception& error);

// The JSON pointer form of a member name ("~" and "/" escaped).
std::string pointerToken(const std::string& key);

}  // namespace platform::movie::detail
