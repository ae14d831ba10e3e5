/*
 * Checks that an ArrayCollection works on the very list it is given and that its changes go out as
 * COLLECTION_CHANGE events with a kind, an element and an index. collectionOf puts a collection
 * over a new list and attaches a listener that copies the events into changes, so a test can act
 * and then compare both the list and the record. The last test runs the base operations through a
 * small subclass and shows that they announce without editing the list.
 */
#include "components/collection/ArrayCollection.h"

#include "components/events/CollectionEvent.h"
#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

#include <type_traits>

using components::collection::ArrayCollection;
using components::collection::ListCollection;
using components::events::CollectionEvent;
using platform::core::Function;
using platform::core::make;
using platform::core::Value;
using platform::core::ValueList;

// With no arguments the trait asks for an accessible default constructor, so a protected one
// satisfies this check while AnnouncingCollection can still use it.
static_assert(!std::is_constructible_v<ListCollection>, "the base collection only works with a subclass's list");

namespace {

struct Change {
    std::string kind;
    Value data;
    std::int32_t index = -1;
    bool operator==(const Change&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Change. A mismatch then prints as add(x, 2).
void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.kind << "(" << change.data.toText() << ", " << change.index << ")";
}

class ArrayCollectionTest : public support::LoopTest {
protected:
    // Replaces list but leaves changes as it is, so a test that calls this more than once has to
    // clear the record itself. The listener captures the fixture, which must outlive the events.
    std::shared_ptr<ArrayCollection> collectionOf(ValueList items)
    {
        list = std::make_shared<ValueList>(std::move(items));
        auto collection = make<ArrayCollection>(list);
        collection->addEventListener(CollectionEvent::COLLECTION_CHANGE,
                                     Function::of("record", [this](CollectionEvent& event) {
                                         changes.push_back({event.kind(), event.data(), event.index});
                                     }));
        return collection;
    }

    std::shared_ptr<ValueList> list;
    std::vector<Change> changes;
};

// A base collection over a list of its subclass, to see what the base operations announce.
class AnnouncingCollection : public ListCollection {
public:
    explicit AnnouncingCollection(std::shared_ptr<ValueList> items) { m_data = std::move(items); }
};

}  // namespace

TEST_F(ArrayCollectionTest, SharesTheCallersList)
{
    auto collection = collectionOf({"a"});
    // Written past the collection, straight into the list: the length of 2 below shows that
    // construction took no copy.
    list->push_back(Value("b"));
    EXPECT_EQ(collection->array(), list);
    EXPECT_EQ(collection->length(), 2u);
    EXPECT_EQ(collection->getItemAt(1), Value("b"));
    EXPECT_EQ(collection->getItemIndex(Value("b")), 1);
    EXPECT_EQ(collection->getItemIndex(Value("z")), -1);
    EXPECT_EQ(collection->getItemAt(-1), Value::null());
    EXPECT_EQ(collection->getItemAt(2), Value::null());
}

TEST_F(ArrayCollectionTest, EachChangeAnnouncesItsKindElementAndIndex)
{
    struct Case {
        const char* name;
        ValueList before;
        std::function<void(ArrayCollection&)> change;
        ValueList after;
        std::vector<Change> changes;
    };
    // An insert index must name an existing element: with length 2, index 2 is refused just as -1
    // is, and appending goes through addItem. Refused calls send no event.
    const Case cases[] = {
        {"append", {"a", "b"}, [](auto& c) { c.addItem("x"); }, {"a", "b", "x"}, {{"add", "x", 2}}},
        {"insert at 0", {"a", "b"}, [](auto& c) { c.addItemAt("x", 0); }, {"x", "a", "b"}, {{"add", "x", 0}}},
        {"insert at length", {"a", "b"}, [](auto& c) { c.addItemAt("x", 2); }, {"a", "b"}, {}},
        {"insert at -1", {"a", "b"}, [](auto& c) { c.addItemAt("x", -1); }, {"a", "b"}, {}},
        {"remove first of two", {"a", "b", "b"}, [](auto& c) { c.removeItem("b"); }, {"a", "b"}, {{"remove", "b", 1}}},
        {"remove absent", {"a", "b"}, [](auto& c) { c.removeItem("z"); }, {"a", "b"}, {}},
        {"remove at", {"a", "b"}, [](auto& c) { c.removeItemAt(0); }, {"b"}, {{"remove", "a", 0}}},
        {"remove outside", {"a", "b"}, [](auto& c) { c.removeItemAt(2); }, {"a", "b"}, {}},
        {"refresh", {"a", "b"}, [](auto& c) { c.refresh(); }, {"a", "b"}, {{"refresh", nullptr, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        auto collection = collectionOf(c.before);
        c.change(*collection);
        EXPECT_EQ(*list, c.after);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(ArrayCollectionTest, AddAllTakesTheElementsOfAListWithOneAnnouncement)
{
    auto collection = collectionOf({"a", "b"});
    auto items = Value::list({"x", "y"});
    collection->addAll(items);
    collection->addAllAt(Value("z"), 1);
    collection->addAllAt(items, 9);
    EXPECT_EQ(*list, (ValueList{"a", "z", "b", "x", "y"}));
    // The first call gives a, b, x, y and announces 3, the index of the last element added, not
    // the first. The plain value z then goes in at 1. Index 9 is past the length of 5, so the
    // third call does nothing.
    EXPECT_EQ(changes, (std::vector<Change>{{"add", items, 3}, {"add", "z", 1}}));
}

TEST_F(ArrayCollectionTest, ItemUpdatedWritesTheNamedPropertyOnly)
{
    auto item = Value::record({{"label", "old"}});
    auto collection = collectionOf({"a", item});
    collection->itemUpdated(item, "label", "new");
    // Without a property name nothing is written, yet the update is still announced; an element
    // that is not in the list gives no event.
    collection->itemUpdated(item);
    collection->itemUpdated(Value("absent"), "label", "x");
    EXPECT_EQ(item.get("label"), Value("new"));
    EXPECT_EQ(item.asRecord()->size(), 1u);
    EXPECT_EQ(changes, (std::vector<Change>{{"update", item, 1}, {"update", item, 1}}));
}

TEST_F(ArrayCollectionTest, EmptinessFollowsTheList)
{
    auto collection = make<ArrayCollection>();
    EXPECT_TRUE(collection->isEmpty());
    collection->addItem(1);
    EXPECT_FALSE(collection->isEmpty());
}

TEST_F(ArrayCollectionTest, CopyOfTheEventIsABaseEvent)
{
    auto event = make<CollectionEvent>(CollectionEvent::COLLECTION_CHANGE, Value("x"));
    event->kind("add");
    event->index = 4;
    auto copy = event->clone();
    EXPECT_EQ(copy->type(), "collection_change");
    EXPECT_EQ(std::dynamic_pointer_cast<CollectionEvent>(copy), nullptr);
}

TEST_F(ArrayCollectionTest, BaseCollectionOnlyAnnounces)
{
    auto items = std::make_shared<ValueList>(ValueList{"a", "b"});
    auto base = make<AnnouncingCollection>(items);
    std::vector<Change> seen;
    base->addEventListener(CollectionEvent::COLLECTION_CHANGE, Function::of("record", [&](CollectionEvent& event) {
                               seen.push_back({event.kind(), event.data(), event.index});
                           }));
    base->addItem("x");
    base->addItemAt("y", 7);
    base->removeItem("a");
    base->removeItemAt(1);
    base->refresh();
    base->itemUpdated(Value("a"), "p", 1);
    EXPECT_EQ(*items, (ValueList{"a", "b"}));
    EXPECT_FALSE(base->isEmpty());
    // addItem reports 1, the last index of a list that stayed two long, where ArrayCollection
    // reports 2. Index 7 passes unchecked, removal by element gives -1 even though "a" is present,
    // removal by index carries null, and refresh and itemUpdated send nothing.
    EXPECT_EQ(seen, (std::vector<Change>{{"add", "x", 1}, {"add", "y", 7}, {"remove", "a", -1}, {"remove", nullptr, 1}}));
}
