/*
 * Turns a box into a column by setting its own layout style to vertical during construction.
 */
#include "components/containers/VBox.h"

#include "components/styles/properties/LayoutStyle.h"
#include "runtime/types/Layout.h"

namespace components::containers {

VBox::VBox()
{
    layoutStyle()->layout(runtime::types::Layout::VERTICAL);
}

}  // namespace components::containers
