/*
 * Resolves linkage names to symbols, clips and sounds, by asking first the movie libraries and
 * then the classes registered in C++. Both searches climb to the root domain before they look at
 * the domain's own entries, so an ancestor's definition hides a descendant's. A name with art is
 * built by its library, while a name with only a registered class is built here from an empty
 * timeline. A behaviour alone does not define a name. One shared holder keeps the application's
 * own domain.
 */
#include "platform/movie/ApplicationDomain.h"

#include "platform/core/Error.h"
#include "platform/movie/MovieFile.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/ReferenceError.h"

#include <algorithm>

namespace platform::movie {

namespace {

// Returns a reference to the shared pointer itself, so that resetApplicationDomains can put
// another domain in its place. The first domain is made on first use.
std::shared_ptr<ApplicationDomain>& currentHolder()
{
    static std::shared_ptr<ApplicationDomain> domain = core::make<ApplicationDomain>();
    return domain;
}

// The symbol of a class registered without art: one empty frame.
std::shared_ptr<const SymbolDefinition> codeClassSymbol(const std::string& name)
{
    // Built anew on each call: asking twice for the same class name gives two distinct symbols
    // with equal content.
    auto symbol = std::make_shared<SymbolDefinition>();
    symbol->name = name;
    symbol->kind = SymbolKind::Clip;
    auto timeline = std::make_shared<display::Timeline>();
    timeline->symbolName = name;
    symbol->timeline = std::move(timeline);
    return symbol;
}

}  // namespace

// The parent is held strongly, so a child keeps its whole chain alive. A null parent makes this
// domain a root.
ApplicationDomain::ApplicationDomain(std::shared_ptr<ApplicationDomain> parentDomain)
    : m_parent(std::move(parentDomain))
{
}

std::shared_ptr<ApplicationDomain> ApplicationDomain::currentDomain()
{
    return currentHolder();
}

std::shared_ptr<MovieLibrary> ApplicationDomain::loadMovie(const std::string& path)
{
    return addMovie(MovieFile::load(path));
}

// The library gets only a weak link back, because the domain owns its libraries and a strong link
// would keep both alive for ever. Nothing checks for duplicates: adding a file twice gives two
// libraries, and the earlier one answers look-ups.
std::shared_ptr<MovieLibrary> ApplicationDomain::addMovie(const std::shared_ptr<const MovieFile>& file)
{
    auto library = core::make<MovieLibrary>(file, weakOf(this));
    m_libraries.push_back(library);
    return library;
}

std::shared_ptr<MovieLibrary> ApplicationDomain::loadIntoCurrentDomain(const std::string& path)
{
    return currentDomain()->loadMovie(path);
}

// If A and B were loaded in that order and both define "Hero", removing A makes B's "Hero"
// visible. A library that is not in the list changes nothing.
void ApplicationDomain::removeLibrary(const std::shared_ptr<MovieLibrary>& library)
{
    m_libraries.erase(std::remove(m_libraries.begin(), m_libraries.end(), library), m_libraries.end());
}

std::shared_ptr<MovieLibrary> ApplicationDomain::libraryFor(const std::string& name) const
{
    // With "Hero" in both the root and this domain, the recursion returns the root's library and
    // the loop below is not reached.
    if (m_parent) {
        if (auto library = m_parent->libraryFor(name)) {
            return library;
        }
    }
    for (const auto& library : m_libraries) {
        if (library->hasSymbol(name)) {
            return library;
        }
    }
    return nullptr;
}

bool ApplicationDomain::hasDefinition(const std::string& name) const
{
    return libraryFor(name) != nullptr || classFor(name) != nullptr;
}

std::shared_ptr<const SymbolDefinition> ApplicationDomain::getDefinition(const std::string& name) const
{
    if (auto library = libraryFor(name)) {
        return library->file()->symbol(name);
    }
    // Reached only when no library in the chain has the name, so art takes precedence over the
    // empty symbol of a class.
    if (classFor(name) != nullptr) {
        return codeClassSymbol(name);
    }
    throw ReferenceError(name);
}

std::shared_ptr<display::DisplayObject> ApplicationDomain::create(const std::string& name)
{
    if (auto library = libraryFor(name)) {
        return library->create(name);
    }
    if (classFor(name) != nullptr) {
        return buildCodeClass(name);
    }
    throw ReferenceError(name);
}

// The object is fully built before its kind is checked; one of another kind is dropped when the
// error is thrown.
std::shared_ptr<display::MovieClip> ApplicationDomain::createClip(const std::string& name)
{
    auto object = create(name);
    auto clip = std::dynamic_pointer_cast<display::MovieClip>(object);
    if (!clip) {
        throw core::TypeError("Error #1034: Type Coercion failed: " + name + " is no MovieClip symbol", 1034);
    }
    return clip;
}

std::shared_ptr<media::Sound> ApplicationDomain::createSound(const std::string& name)
{
    if (auto library = libraryFor(name)) {
        return library->createSound(name);
    }
    // The name is defined but as a clip, hence a TypeError and not the ReferenceError of an
    // unknown name.
    if (classFor(name) != nullptr) {
        throw core::TypeError("Error #1034: Type Coercion failed: " + name + " is a clip class, not a sound", 1034);
    }
    throw ReferenceError(name);
}

// The name must have a registered class, since the result of classFor is dereferenced unchecked;
// create() tests this first.
std::shared_ptr<display::MovieClip> ApplicationDomain::buildCodeClass(const std::string& name)
{
    // Copies: a factory or behaviour may register others while it runs.
    const ClassFactory factory = *classFor(name);
    const Behaviour* found = behaviourFor(name);
    const Behaviour behaviour = found ? *found : Behaviour();
    auto clip = factory(display::MovieClip::Init{codeClassSymbol(name)->timeline, nullptr});
    if (!clip) {
        throw core::TypeError("the class registered for " + name + " made no clip");
    }
    // The behaviour must come before finishBuilding, or its frame scripts would miss the clip's
    // frame 1.
    if (behaviour) {
        behaviour(*clip);
    }
    clip->finishBuilding();
    return clip;
}

void ApplicationDomain::registerBehaviour(const std::string& linkageName, Behaviour behaviour)
{
    if (behaviour) {
        m_behaviours[linkageName] = std::move(behaviour);
    } else {
        m_behaviours.erase(linkageName);
    }
}

void ApplicationDomain::registerClass(const std::string& linkageName, ClassFactory factory)
{
    if (factory) {
        m_classes[linkageName] = std::move(factory);
    } else {
        m_classes.erase(linkageName);
    }
}

// The pointer leads into the map of the domain that holds the entry. It stays valid until that
// entry is erased; registering the name again changes the function behind it in place.
const ApplicationDomain::Behaviour* ApplicationDomain::behaviourFor(const std::string& linkageName) const
{
    if (m_parent) {
        if (const auto* found = m_parent->behaviourFor(linkageName)) {
            return found;
        }
    }
    auto found = m_behaviours.find(linkageName);
    return found == m_behaviours.end() ? nullptr : &found->second;
}

const ApplicationDomain::ClassFactory* ApplicationDomain::classFor(const std::string& linkageName) const
{
    if (m_parent) {
        if (const auto* found = m_parent->classFor(linkageName)) {
            return found;
        }
    }
    auto found = m_classes.find(linkageName);
    return found == m_classes.end() ? nullptr : &found->second;
}

namespace testing {

void resetApplicationDomains()
{
    // Whoever still holds the earlier domain, such as a child domain with it as parent, keeps
    // using that one.
    currentHolder() = core::make<ApplicationDomain>();
}

}  // namespace testing

}  // namespace platform::movie
