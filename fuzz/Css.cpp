#include "fuzz/FuzzTargets.h"

#include "components/managers/StyleManager.h"
#include "components/styles/CssText.h"

#include "platform/core/Trace.h"

namespace fuzz {

// Style text through the style registry: the rule splitter, the value readers and the declarations.
void css(std::string_view input)
{
    platform::core::testing::TraceCapture quiet;
    const std::string text(input);
    for (const auto& problem : components::styles::parseCssText(text).problems) {
        check(problem.offset <= text.size(), "a problem of the style text lies inside the text");
    }
    components::managers::StyleManager::it().parse(text);
    components::managers::testing::resetStyleManager();
}

}  // namespace fuzz
