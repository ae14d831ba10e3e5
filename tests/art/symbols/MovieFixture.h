#pragma once

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace art::testing {

using Json = nlohmann::json;

// The generated movie file, read once, with look-ups that follow placements the way the loader builds them.
class Movie {
public:
    static const Movie& generated() {
        static const Movie movie(std::string(QV_ART_DIR) + "/app.movie.json");
        return movie;
    }

    explicit Movie(const std::string& file) {
        std::ifstream stream(file);
        m_doc = Json::parse(stream);
    }

    const Json& doc() const { return m_doc; }
    bool has(const std::string& name) const { return m_doc["symbols"].contains(name); }
    const Json& symbol(const std::string& name) const { return m_doc["symbols"].at(name); }
    const Json& resolve(const Json& ref) const { return ref.is_string() ? symbol(ref.get<std::string>()) : ref; }

    // Spans of a clip or sprite, bottom first (the children shorthand lies below every layer).
    std::vector<Json> spans(const Json& owner) const {
        std::vector<Json> result;
        if (owner.contains("children")) {
            for (const Json& child : owner["children"]) {
                result.push_back(child);
            }
        }
        if (owner.contains("layers")) {
            for (const Json& layer : owner["layers"]) {
                for (const Json& span : layer["spans"]) {
                    result.push_back(span);
                }
            }
        }
        return result;
    }

    std::vector<Json> spansNamed(const Json& owner, const std::string& instance) const {
        std::vector<Json> result;
        for (const Json& span : spans(owner)) {
            if (span.value("instance", "") == instance) {
                result.push_back(span);
            }
        }
        return result;
    }

    // The one span of that name; fails the test when there is none or more than one.
    Json child(const Json& owner, const std::string& instance) const {
        const std::vector<Json> found = spansNamed(owner, instance);
        EXPECT_EQ(found.size(), 1u) << "child " << instance;
        return found.empty() ? Json() : found.front();
    }

    // The symbol at a dotted path of instance names, or null when a step is missing.
    const Json* at(const Json& owner, const std::string& path) const {
        const Json* current = &owner;
        std::size_t from = 0;
        while (from <= path.size()) {
            const std::size_t dot = std::min(path.find('.', from), path.size());
            const std::vector<Json> found = spansNamed(*current, path.substr(from, dot - from));
            if (found.size() != 1) {
                return nullptr;
            }
            current = &resolve(found.front()["symbol"]);
            if (found.front()["symbol"].is_object()) {
                m_inline.push_back(found.front()["symbol"]);
                current = &m_inline.back();
            }
            from = dot + 1;
        }
        return current;
    }

    static int frames(const Json& clip) { return clip.value("frames", 1); }
    static int firstFrame(const Json& span) { return span.value("firstFrame", 1); }
    static int lastFrame(const Json& span, const Json& owner) { return span.value("lastFrame", frames(owner)); }

    // The actions of a clip as "frame:do[:type|to@target]" texts, in file order.
    static std::vector<std::string> actions(const Json& clip) {
        std::vector<std::string> result;
        for (const Json& action : clip.value("actions", Json::array())) {
            std::string text = std::to_string(action["frame"].get<int>()) + ":" + action["do"].get<std::string>();
            if (action.contains("type")) {
                text += ":" + action["type"].get<std::string>();
            }
            if (action.contains("to")) {
                text += ":" + action["to"].dump();
            }
            if (action.contains("target")) {
                text += "@" + action["target"].get<std::string>();
            }
            result.push_back(text);
        }
        return result;
    }

private:
    Json m_doc;
    mutable std::deque<Json> m_inline;  // copies of inline symbols that at() hands out, kept alive for the caller
};

}  // namespace art::testing
