/*
 * Names the kinds of change as plain strings, which the collections pass to
 * dispatchCollectionEvent.
 */
#pragma once

#include <string>

namespace components::events {

// What changed in a list collection.
struct CollectionEventKind final {
    static inline const std::string ADD = "add";
    static inline const std::string MOVE = "move";
    static inline const std::string REFRESH = "refresh";
    static inline const std::string REMOVE = "remove";
    static inline const std::string RESET = "reset";
    // ArrayCollection sends this from itemUpdated, even when no property was written.
    static inline const std::string UPDATE = "update";
};

}  // namespace components::events
