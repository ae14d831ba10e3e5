#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::system {

// The application descriptor: an XML file installed with the app, root <application> in the namespace
// ApplicationDescriptor::Namespace. Read once at start-up; malformed files are a core::Error naming line and column.
struct ApplicationDescriptor {
    static inline const std::string Namespace = "http://quillvane.kr/application/1.0";
    // The largest window width or height a descriptor may give, as the largest screen the system takes.
    static constexpr int MaxWindowSide = 16384;

    struct InitialWindow {
        std::string content;
        // "landscape", "portrait", or empty when the file declares none.
        std::string aspectRatio;
        bool autoOrients = false;
        bool fullScreen = false;
        std::optional<int> width;
        std::optional<int> height;
        std::optional<double> frameRate;
    };

    std::string id;
    std::string filename;
    std::string name;
    std::string versionNumber;
    std::string versionLabel;
    InitialWindow initialWindow;
    std::vector<std::string> extensionIDs;
    // The document as read, for code that looks for more.
    std::string text;

    static ApplicationDescriptor parse(const std::string& text, const std::string& source = "descriptor");
    static ApplicationDescriptor load(const std::string& path);
};

}  // namespace platform::system
