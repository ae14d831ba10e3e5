#pragma once

#include "platform/core/Object.h"
#include "platform/display/MovieClip.h"
#include "platform/movie/SymbolDefinition.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace platform::media {
class Sound;
}

namespace platform::movie {

class MovieFile;
class MovieLibrary;

namespace testing {
void resetApplicationDomains();
}

// A code domain: the classes of linkage names. It keeps the movie libraries loaded into it and the C++
// behaviours (frame scripts) and clip classes that the application registers for linkage names. A look-up asks
// the parent domain first, as the runtime resolves classes. currentDomain() is the application's own domain,
// which holds the packaged art; it lives for the whole run (testing::resetApplicationDomains starts it afresh).
class ApplicationDomain final : public core::Object {
public:
    // Attaches frame scripts (addFrameScript) or properties to a freshly built clip of the linkage name, before
    // its frame 1 runs.
    using Behaviour = std::function<void(display::MovieClip&)>;
    // Makes the clip object for a linkage name: a subclass of MovieClip built from the symbol's timeline.
    using ClassFactory = std::function<std::shared_ptr<display::MovieClip>(const display::MovieClip::Init&)>;

    explicit ApplicationDomain(std::shared_ptr<ApplicationDomain> parentDomain = nullptr);

    static std::shared_ptr<ApplicationDomain> currentDomain();
    const std::shared_ptr<ApplicationDomain>& parentDomain() const { return m_parent; }

    // Reads a movie file and adds its symbols to this domain; throws MovieFormatError.
    std::shared_ptr<MovieLibrary> loadMovie(const std::string& path);
    std::shared_ptr<MovieLibrary> addMovie(const std::shared_ptr<const MovieFile>& file);
    // Loads the application's own art into currentDomain().
    static std::shared_ptr<MovieLibrary> loadIntoCurrentDomain(const std::string& path);
    // Takes a library out of this domain (an unloaded movie); instances already built keep working.
    void removeLibrary(const std::shared_ptr<MovieLibrary>& library);
    const std::vector<std::shared_ptr<MovieLibrary>>& libraries() const { return m_libraries; }

    // Whether a loaded movie or a registered class defines the name, here or in a parent domain.
    bool hasDefinition(const std::string& name) const;
    // The symbol of the name; a registered class without art gives an empty one-frame clip symbol.
    // Throws ReferenceError ("Error #1065: Variable NAME is not defined.") when nothing defines it.
    std::shared_ptr<const SymbolDefinition> getDefinition(const std::string& name) const;
    // A fresh instance of the linkage name (see MovieLibrary::create): a MovieClip for clip symbols, of the
    // registered class and with the registered behaviour. Throws ReferenceError when nothing defines it.
    std::shared_ptr<display::DisplayObject> create(const std::string& name);
    // The same for a name that must be a clip; throws TypeError naming it when it is another kind.
    std::shared_ptr<display::MovieClip> createClip(const std::string& name);
    // A sound symbol's Sound; throws ReferenceError, or TypeError for a symbol that is no sound.
    std::shared_ptr<media::Sound> createSound(const std::string& name);

    // C++ frame scripts for a linkage name: every clip built for the name gets them before its frame 1 runs.
    // Registering a name again replaces the earlier behaviour; an empty behaviour removes it.
    void registerBehaviour(const std::string& linkageName, Behaviour behaviour);
    // A MovieClip subclass for a linkage name; T takes `const MovieClip::Init&` first in its constructor.
    template <class T>
    void registerClass(const std::string& linkageName)
    {
        registerClass(linkageName, [](const display::MovieClip::Init& init) { return core::make<T>(init); });
    }
    void registerClass(const std::string& linkageName, ClassFactory factory);
    // The behaviour and class registered for the name, in this domain or a parent (parent first); null if none.
    const Behaviour* behaviourFor(const std::string& linkageName) const;
    const ClassFactory* classFor(const std::string& linkageName) const;

private:
    friend void testing::resetApplicationDomains();

    // The library that defines the name, parents first; null when none does.
    std::shared_ptr<MovieLibrary> libraryFor(const std::string& name) const;
    std::shared_ptr<display::MovieClip> buildCodeClass(const std::string& name);

    std::shared_ptr<ApplicationDomain> m_parent;
    std::vector<std::shared_ptr<MovieLibrary>> m_libraries;  // in load order; the first that defines a name wins
    std::map<std::string, Behaviour> m_behaviours;
    std::map<std::string, ClassFactory> m_classes;
};

namespace testing {
// A fresh application domain: no libraries, no behaviours, no classes.
void resetApplicationDomains();
}  // namespace testing

}  // namespace platform::movie
