/*
 * Sorts the app's clip scripts into a table of guides and a table of endings, both in the order of
 * the clip table. Each table is built on first use and then kept unchanged, so the pointers from
 * findGuide and findEnding stay valid while the program runs. Scripts of other families enter
 * neither table, but scriptedClassNames lists them too.
 */
#include "art/model/Protocol.h"

#include "app/assets/ClipTable.h"

namespace art::model {

namespace {

using app::assets::ClipScript;
using app::assets::ScriptFamily;

std::vector<GuideClass> makeGuides() {
    std::vector<GuideClass> all;
    for (const ClipScript& script : app::assets::clipScripts()) {
        if (script.family != ScriptFamily::Guide) {
            continue;
        }
        GuideClass guide;
        guide.name = script.name;
        guide.content = script.content;
        guide.holdsOnFirst = script.holdsOnFirst;
        guide.closed = script.setsException;
        // GuideClass has room for one path, so only the first is taken. With an empty list the
        // optional stays unset, and front() must not be called.
        if (!script.startsOn101.empty()) {
            guide.startsOn101 = script.startsOn101.front();
        }
        guide.lastFrame = script.lastFrame;
        guide.hasFront = script.hasFront;
        all.push_back(std::move(guide));
    }
    return all;
}

std::vector<EndingClass> makeEndings() {
    std::vector<EndingClass> all;
    for (const ClipScript& script : app::assets::clipScripts()) {
        EndingClass ending;
        switch (script.family) {
        case ScriptFamily::Ending: ending.family = EndingFamily::MidPoint; break;
        case ScriptFamily::NoMidPointEnding: ending.family = EndingFamily::NoMidPoint; break;
        case ScriptFamily::Pause: ending.family = EndingFamily::Pause; break;
        case ScriptFamily::Inner: ending.family = EndingFamily::Inner; break;
        // This continue belongs to the for loop, not the switch, so a script of another family
        // adds no entry.
        default: continue;
        }
        ending.name = script.name;
        ending.content = script.content;
        ending.holdsOnFirst = script.holdsOnFirst;
        ending.startsOnFirst = script.startsOnFirst;
        ending.startsOnSecond = script.startsOnSecond;
        ending.midPoint = script.midPoint;
        ending.lastFrame = script.lastFrame;
        // For an Inner clip a last frame of 0 is a marker rather than a frame to hold on:
        // lastFrame stays 0 and this flag tells the reader to use frame 1. In the other families 0
        // does not set the flag.
        ending.backToFirst = script.family == ScriptFamily::Inner && script.lastFrame == 0;
        ending.heldOnFirst = script.heldOnFirst;
        all.push_back(std::move(ending));
    }
    return all;
}

}  // namespace

const std::vector<GuideClass>& guideClasses() {
    static const std::vector<GuideClass> all = makeGuides();
    return all;
}

const std::vector<EndingClass>& endingClasses() {
    static const std::vector<EndingClass> all = makeEndings();
    return all;
}

// Builds a new list on every call, unlike the two tables, so the caller owns the result.
std::vector<std::string> scriptedClassNames() {
    std::vector<std::string> names;
    for (const ClipScript& script : app::assets::clipScripts()) {
        names.push_back(script.name);
    }
    return names;
}

// Compares exact names from the front, so the first of two equal names would win. Callers must
// handle the null returned for an unknown name.
const EndingClass* findEnding(const std::string& name) {
    for (const EndingClass& ending : endingClasses()) {
        if (ending.name == name) {
            return &ending;
        }
    }
    return nullptr;
}

const GuideClass* findGuide(const std::string& name) {
    for (const GuideClass& guide : guideClasses()) {
        if (guide.name == name) {
            return &guide;
        }
    }
    return nullptr;
}

}  // namespace art::model
