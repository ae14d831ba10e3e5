#include "fuzz/FuzzTargets.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/AtfFile.h"

namespace fuzz {

using platform::gpu::AtfFile;

// A texture container: its header, its levels, and a re-encode with the same format and payload that decodes
// to the same pixels.
void atf(std::string_view input)
{
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    platform::gpu::AtfHeader header;
    std::vector<std::shared_ptr<platform::display::BitmapData>> levels;
    try {
        header = AtfFile::readHeader(bytes);
        levels = AtfFile::decode(bytes);
    } catch (const platform::core::ArgumentError&) {
        return;
    }
    check(static_cast<int>(levels.size()) == header.textureCount, "one bitmap per level");
    const auto encoded = AtfFile::encode(header.formatByte, levels, header.payload);
    check(AtfFile::readHeader(encoded) == header, "the re-encoded header is the same");
    const auto again = AtfFile::decode(encoded);
    check(again.size() == levels.size(), "the re-encoded container has every level");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        check(again[i]->getVector(again[i]->rect()) == levels[i]->getVector(levels[i]->rect()),
              "the re-encoded levels have the same pixels");
    }
}

}  // namespace fuzz
