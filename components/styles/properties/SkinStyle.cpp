/*
 * Collects skin records by property name, loads their files through SkinManager and turns them
 * into one display object. Storing a record only raises m_loadSkin; nothing is fetched until
 * loadSkins() runs. State records are preferred to the single skin record, and each kind has its
 * own arrival handler. A finished skin goes through skin() to ready(), which drops the records,
 * stops listening and sends the event. If making the skin fails, the error is traced, the records
 * are dropped and m_skin stays.
 */
#include "components/styles/properties/SkinStyle.h"

#include "components/display/SkinClip.h"
#include "components/events/StyleEvent.h"
#include "components/managers/SkinManager.h"
#include "components/net/SkinProperties.h"
#include "components/types/StateType.h"
#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace components::styles {

using components::managers::SkinManager;
using components::net::SkinProperties;
using platform::core::Function;
using platform::core::Value;
using platform::display::DisplayObject;

namespace {

// Empty text counts as not set, so a rule with an empty upSkin does not drop the records already
// held.
bool isSet(const platform::core::ValueRecord& values, const char* name)
{
    auto found = values.find(name);
    if (found == values.end()) {
        return false;
    }
    const Value& value = found->second;
    return !value.isNullish() && !(value.isText() && value.toText().empty());
}

}  // namespace

// No comparison and no flag here: the list is converted in place and stored, and a null pointer
// clears it.
void SkinStyle::backgroundRollOverColors(std::shared_ptr<platform::core::ValueList> value)
{
    if (value) {
        convertColorList(*value);
    }
    m_backgroundRollOverColors = std::move(value);
}

// Writes the label into the record itself, so each slot needs its own record object; one object
// put in two slots would carry the later label in both. Values that are not records are ignored
// and leave the slot as it was.
void SkinStyle::takeStateRecord(Slot slot, const std::string& label, const Value& value)
{
    auto record = value.as<SkinProperties>();
    if (!record) {
        return;
    }
    // Relies on the enum order, with the selected slots last. A record refused here is not kept,
    // so useSelectedSkin must be true before the selected skins are assigned.
    if (slot >= SelectedUp && !m_useSelectedSkin) {
        return;
    }
    record->state = label;
    record->checked = false;
    m_records[slot] = record;
    m_loadSkin = true;
}

// A record waits for loadSkins(), while a display object ends the matter at once: ready() also
// gives up pending records and any load under way. Other values, null included, change nothing.
void SkinStyle::skin(const Value& value)
{
    if (auto record = value.as<SkinProperties>()) {
        record->state = "skin";
        m_skinRecord = record;
        m_loadSkin = true;
    } else if (auto object = value.as<DisplayObject>()) {
        m_skin = object;
        ready();
    }
}

void SkinStyle::upSkin(const Value& value)
{
    takeStateRecord(Up, types::StateType::UP, value);
}

void SkinStyle::overSkin(const Value& value)
{
    takeStateRecord(Over, types::StateType::OVER, value);
}

void SkinStyle::downSkin(const Value& value)
{
    takeStateRecord(Down, types::StateType::DOWN, value);
}

void SkinStyle::disabledSkin(const Value& value)
{
    takeStateRecord(Disabled, types::StateType::DISABLED, value);
}

void SkinStyle::selectedUpSkin(const Value& value)
{
    takeStateRecord(SelectedUp, types::StateType::SELECTED_UP, value);
}

void SkinStyle::selectedOverSkin(const Value& value)
{
    takeStateRecord(SelectedOver, types::StateType::SELECTED_OVER, value);
}

void SkinStyle::selectedDownSkin(const Value& value)
{
    takeStateRecord(SelectedDown, types::StateType::SELECTED_DOWN, value);
}

void SkinStyle::selectedDisabledSkin(const Value& value)
{
    takeStateRecord(SelectedDisabled, types::StateType::SELECTED_DISABLED, value);
}

void SkinStyle::setProperties(const platform::core::ValueRecord& values)
{
    // One new normal skin clears the whole normal set, so old and new states do not mix: with only
    // upSkin given, the over, down and disabled slots end up empty. This must come before the base
    // call, which would otherwise have its new records wiped.
    if (isSet(values, "skin") || isSet(values, "upSkin") || isSet(values, "downSkin") || isSet(values, "overSkin") ||
        isSet(values, "disabledSkin")) {
        m_skinRecord.reset();
        for (int slot = Up; slot <= Disabled; ++slot) {
            m_records[slot].reset();
        }
    }
    // The selected set is cleared on its own, so new selected skins leave the normal records in
    // place. A new "skin" value clears both sets.
    if (m_useSelectedSkin &&
        (isSet(values, "skin") || isSet(values, "selectedUpSkin") || isSet(values, "selectedDownSkin") ||
         isSet(values, "selectedOverSkin") || isSet(values, "selectedDisabledSkin"))) {
        for (int slot = SelectedUp; slot <= SelectedDisabled; ++slot) {
            m_records[slot].reset();
        }
    }
    BackgroundStyle::setProperties(values);
}

bool SkinStyle::assignProperty(const std::string& name, const Value& value)
{
    std::shared_ptr<platform::core::ValueList> list;
    if (name == "backgroundRollOverAlpha") {
        m_backgroundRollOverAlpha = numberOf(value);
    } else if (name == "backgroundRollOverAlphas") {
        if (!listOf(value, list)) {
            return false;
        }
        m_backgroundRollOverAlphas = list;
    } else if (name == "borderRollOverThickness") {
        m_borderRollOverThickness = numberOf(value);
    } else if (name == "backgroundRollOverColor") {
        m_backgroundRollOverColor = colorOf(value);
    } else if (name == "backgroundRollOverColors") {
        if (!listOf(value, list)) {
            return false;
        }
        backgroundRollOverColors(list);
    } else if (name == "skin") {
        skin(value);
    } else if (name == "upSkin") {
        upSkin(value);
    } else if (name == "overSkin") {
        overSkin(value);
    } else if (name == "downSkin") {
        downSkin(value);
    } else if (name == "disabledSkin") {
        disabledSkin(value);
    } else if (name == "selectedUpSkin") {
        selectedUpSkin(value);
    } else if (name == "selectedOverSkin") {
        selectedOverSkin(value);
    } else if (name == "selectedDownSkin") {
        selectedDownSkin(value);
    } else if (name == "selectedDisabledSkin") {
        selectedDisabledSkin(value);
    } else if (name == "skinChanged") {
        m_skinChanged = value.toBool();
    } else if (name == "useSelectedSkin") {
        m_useSelectedSkin = value.toBool();
    } else {
        return BackgroundStyle::assignProperty(name, value);
    }
    return true;
}

// The url list does not tell which of the two handlers was added for a file, so both are removed.
void SkinStyle::stopListeningForLoads()
{
    auto& manager = SkinManager::it();
    for (const auto& url : m_listenedUrls) {
        manager.removeEventListener(url, Function::of(this, &SkinStyle::onSkinArrived));
        manager.removeEventListener(url, Function::of(this, &SkinStyle::onSingleSkinArrived));
    }
    m_listenedUrls.clear();
}

void SkinStyle::loadSkins()
{
    // A load still under way is given up: its files may still come, but nobody waits for them here.
    stopListeningForLoads();
    m_loadList.clear();
    m_loadingSingle.reset();
    auto& manager = SkinManager::it();

    // Four slots are looked at without the selected skins, eight with them. Empty slots are
    // skipped, so a single state record is enough for a load.
    int lastSlot = m_useSelectedSkin ? SelectedDisabled : Disabled;
    for (int slot = Up; slot <= lastSlot; ++slot) {
        if (m_records[slot]) {
            m_loadList.push_back(m_records[slot]);
        }
    }
    if (!m_loadList.empty()) {
        for (const auto& record : m_loadList) {
            if (manager.checkLoaded(record->source)) {
                // Records are marked one by one, but a file is asked for once: if up and over
                // share a url, the second finds it in m_listenedUrls and its mark comes with the
                // same arrival.
                record->checked = true;  // arrived already
            } else if (std::find(m_listenedUrls.begin(), m_listenedUrls.end(), record->source) ==
                       m_listenedUrls.end()) {
                m_listenedUrls.push_back(record->source);
                // The listener is added before load() is called; the other way round, an early
                // arrival could be missed.
                manager.addEventListener(record->source, Function::of(this, &SkinStyle::onSkinArrived));
                manager.load(record->source);
            }
        }
        // Composed once, here or at the last arrival, however many records share a file.
        if (std::all_of(m_loadList.begin(), m_loadList.end(), [](const auto& record) { return record->checked; })) {
            composeLoadList();
        }
        // With state records present the single record is not loaded, and ready() drops it once
        // the state clip is made.
        return;
    }
    if (m_skinRecord) {
        // Remembers which record this load is for, so that an arrival can be checked against the
        // current m_skinRecord.
        m_loadingSingle = m_skinRecord;
        if (manager.checkLoaded(m_skinRecord->source)) {
            makeSingleSkin();
        } else {
            m_listenedUrls.push_back(m_skinRecord->source);
            manager.addEventListener(m_skinRecord->source, Function::of(this, &SkinStyle::onSingleSkinArrived));
            manager.load(m_skinRecord->source);
        }
    }
}

void SkinStyle::onSkinArrived(const std::shared_ptr<platform::events::Event>& event)
{
    // Listeners are registered under the url, so the event type is the url of the file that came.
    std::string url = event->type();
    SkinManager::it().removeEventListener(url, Function::of(this, &SkinStyle::onSkinArrived));
    m_listenedUrls.erase(std::remove(m_listenedUrls.begin(), m_listenedUrls.end(), url), m_listenedUrls.end());
    arrivedForLoadList(url);
}

void SkinStyle::arrivedForLoadList(const std::string& url)
{
    // Records dropped since the load began (new skin values came) make this load stale: its files are ignored.
    bool stale = m_loadList.empty() || std::any_of(m_loadList.begin(), m_loadList.end(), [&](const auto& record) {
                     return std::find(std::begin(m_records), std::end(m_records), record) == std::end(m_records);
                 });
    // One replaced record is enough: if a load began with up and over and a new upSkin then
    // cleared the slots, the old files no longer lead to a skin. The new records wait for the next
    // loadSkins().
    if (stale) {
        return;
    }
    // No early exit, because several records may use the same file.
    for (const auto& record : m_loadList) {
        if (record->source == url) {
            record->checked = true;
        }
    }
    if (std::all_of(m_loadList.begin(), m_loadList.end(), [](const auto& record) { return record->checked; })) {
        composeLoadList();
    }
}

void SkinStyle::onSingleSkinArrived(const std::shared_ptr<platform::events::Event>& event)
{
    std::string url = event->type();
    SkinManager::it().removeEventListener(url, Function::of(this, &SkinStyle::onSingleSkinArrived));
    m_listenedUrls.erase(std::remove(m_listenedUrls.begin(), m_listenedUrls.end(), url), m_listenedUrls.end());
    // Goes on only if a single load is under way, its record is still the current one and the file
    // is the one it names.
    if (!m_loadingSingle || m_loadingSingle != m_skinRecord || m_loadingSingle->source != url) {
        return;  // the record was dropped meanwhile
    }
    makeSingleSkin();
}

void SkinStyle::makeSingleSkin()
{
    auto record = m_loadingSingle;
    std::shared_ptr<DisplayObject> made;
    try {
        made = SkinManager::it().getSkin(record->source, record->symbol);
        // An empty result is turned into an error, so it takes the same way out as an error thrown
        // by getSkin.
        if (!made) {
            throw platform::core::Error("nothing could be made from " + record->source);
        }
        // The grid is applied only when scaleGridBottom holds text; otherwise the object is used
        // as made.
        if (!record->scaleGridBottom.empty()) {
            auto grid = record->scale9Grid();
            if (grid) {
                made = display::SkinClip::holdShape(made);  // a vector shape is sliced inside a container
            }
            display::SkinClip::applyGrid(made, grid);
        }
    } catch (const platform::core::Error& error) {
        platform::core::trace("SkinStyle: the skin", record->symbol, "from", record->source,
                              "could not be made, the earlier skin stays:", error.message());
        // Clearing the record and the flag keeps a failed skin from being tried again. No event
        // goes out and m_skinChanged is not touched.
        m_loadingSingle.reset();
        m_skinRecord.reset();
        m_loadSkin = false;
        return;
    }
    skin(Value(made));
}

// Gives each record's object a frame under its state label. The clip is returned only when every
// record gave an object; one failure throws, so a clip lacking some of its states is not used.
std::shared_ptr<display::SkinClip> SkinStyle::composeState(const std::vector<std::shared_ptr<SkinProperties>>& records)
{
    auto clip = platform::core::make<display::SkinClip>();
    for (const auto& record : records) {
        auto object = SkinManager::it().getSkin(record->source, record->symbol);
        if (!object) {
            throw platform::core::Error("nothing could be made from " + record->source);
        }
        clip->setFrame(record->state, object, record->scale9Grid());
    }
    return clip;
}

void SkinStyle::composeLoadList()
{
    std::shared_ptr<display::SkinClip> clip;
    try {
        clip = composeState(m_loadList);
    } catch (const platform::core::Error& error) {
        platform::core::trace("SkinStyle: the state skins could not be made, the earlier skin stays:",
                              error.message());
        // All records go, also those that were made without trouble, since the states are taken
        // together or not at all.
        dropAllRecords();
        m_loadList.clear();
        m_loadSkin = false;
        return;
    }
    // The cast stores the clip as a DisplayObject pointer, the type that skin() asks the value
    // for.
    skin(Value(std::static_pointer_cast<DisplayObject>(clip)));
}

void SkinStyle::dropAllRecords()
{
    m_skinRecord.reset();
    for (auto& record : m_records) {
        record.reset();
    }
}

// The event goes last, so a listener already sees skinChanged true and loadSkin false, and records
// it assigns in reply are not wiped by the clearing above.
void SkinStyle::ready()
{
    dropAllRecords();
    m_loadList.clear();
    m_loadingSingle.reset();
    stopListeningForLoads();
    m_skinChanged = true;
    m_loadSkin = false;
    dispatchEvent(platform::core::make<events::StyleEvent>(events::StyleEvent::SKIN_CHANGE));
}

}  // namespace components::styles
