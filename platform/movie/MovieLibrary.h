#pragma once

#include "platform/core/Object.h"
#include "platform/display/Timeline.h"
#include "platform/movie/MovieFile.h"

#include <map>
#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
class DisplayObject;
}  // namespace platform::display

namespace platform::media {
class Sound;
struct PcmBuffer;
}  // namespace platform::media

namespace platform::movie {

class ApplicationDomain;

// A movie file put to use: builds display objects and sounds from its symbols. Clips it builds hold it (as
// their timeline builder), so it stays alive while any of them lives. Decoded bitmaps and sounds are kept and
// shared by every instance of their symbol. The behaviours and classes of its linkage names come from the code
// domain it was loaded into (held weakly).
class MovieLibrary final : public core::Object, public display::TimelineBuilder {
public:
    // One build (a create, or one child a timeline places) makes at most this many display objects, everything
    // placed inside it included: symbols that fan out (each placing the next twice) would otherwise fill memory.
    static constexpr std::size_t MaxObjectsPerBuild = 10000;

    MovieLibrary(std::shared_ptr<const MovieFile> file, std::weak_ptr<ApplicationDomain> domain);

    const std::shared_ptr<const MovieFile>& file() const { return m_file; }
    std::shared_ptr<ApplicationDomain> domain() const { return m_domain.lock(); }
    bool hasSymbol(const std::string& name) const { return m_file->hasSymbol(name); }

    // A fresh instance of the linkage name: a MovieClip (of the registered class, with the registered behaviour,
    // frame 1 run), a Sprite, Shape, Bitmap or TextField. Throws ReferenceError for a name the file lacks,
    // MovieFormatError for a malformed symbol or an unreadable file it names, TypeError for a sound.
    std::shared_ptr<display::DisplayObject> create(const std::string& name);
    // A Sound of a sound symbol. Throws ReferenceError, MovieFormatError, or TypeError for a symbol of another kind.
    std::shared_ptr<media::Sound> createSound(const std::string& name);

    std::shared_ptr<display::DisplayObject> buildInstance(const display::TimelineSpan& span) override;

private:
    std::shared_ptr<display::DisplayObject> build(const SymbolDefinition& symbol, const std::string& linkageName);
    std::shared_ptr<display::DisplayObject> buildClip(const SymbolDefinition& symbol, const std::string& linkageName);
    std::shared_ptr<display::DisplayObject> buildSprite(const SymbolDefinition& symbol);
    std::shared_ptr<display::DisplayObject> buildShape(const SymbolDefinition& symbol);
    std::shared_ptr<display::DisplayObject> buildBitmap(const SymbolDefinition& symbol);
    std::shared_ptr<display::DisplayObject> buildText(const SymbolDefinition& symbol);
    std::shared_ptr<display::DisplayObject> buildPlacement(const display::TimelineSpan& span);
    std::shared_ptr<const SymbolDefinition> definition(const std::string& name) const;

    std::shared_ptr<const MovieFile> m_file;
    std::weak_ptr<ApplicationDomain> m_domain;
    std::map<const SymbolDefinition*, std::shared_ptr<display::BitmapData>> m_bitmaps;  // decoded once
    std::map<const SymbolDefinition*, std::shared_ptr<const media::PcmBuffer>> m_sounds;  // decoded once
    int m_buildDepth = 0;              // builds inside builds, while one runs
    std::size_t m_buildObjects = 0;    // display objects the outermost build has made so far
    std::string m_buildSymbol;         // the outermost build's linkage name (empty: an inline symbol)
};

}  // namespace platform::movie
