#include "fuzz/FuzzTargets.h"

#include "gpuEX/utils/XmlText.h"
#include "runtime/net/XmlDocument.h"

namespace fuzz {

using runtime::net::XmlDocument;

// Any text: a document or a reason. A document's elements copy and compare as values, and each one written
// out by the records' writer reads back.
void xml(std::string_view input)
{
    std::string error;
    auto document = XmlDocument::parse(std::string(input), &error);
    if (!document) {
        check(!error.empty(), "a refused document names its reason");
        return;
    }
    const auto copy = document->elements();
    check(copy == document->elements(), "elements copy as values");
    for (const auto& element : copy) {
        auto again = XmlDocument::parse(gpuEX::utils::XmlText::write(element), &error);
        check(again && again->root(), "a written element reads back");
    }
}

}  // namespace fuzz
