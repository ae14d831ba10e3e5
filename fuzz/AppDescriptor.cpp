#include "fuzz/FuzzTargets.h"

#include "platform/core/Error.h"
#include "platform/system/ApplicationDescriptor.h"

namespace fuzz {

// An application descriptor: read, or refused with an error naming the source.
void appDescriptor(std::string_view input)
{
    try {
        (void)platform::system::ApplicationDescriptor::parse(std::string(input), "fuzz.xml");
    } catch (const platform::core::Error& error) {
        check(error.message().find("fuzz.xml") != std::string::npos, "the error names the descriptor");
    }
}

}  // namespace fuzz
