#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::fs {

// The protected local store: small items by name (tokens), kept encrypted on disk with libsodium's
// secretbox (XSalsa20-Poly1305). The key is a random 32-byte file of its own, made on first use, readable by
// the user only (0600, in a 0700 folder): <config folder>/protected-store.key. The items live in one file,
// <data folder>/protected-store.bin, rewritten atomically on every change. A store that cannot be read or
// whose authentication fails (tampered, cut, another key) is reported with a debug line that shows no
// contents, and is treated as empty: never half-read. Nothing stored is ever written to the debug output.
// See docs/security.md for what this protects against and what it does not.
class EncryptedLocalStore final {
public:
    using Bytes = std::vector<std::uint8_t>;

    // An empty name throws ArgumentError. Failing to write throws IOError (the item is not kept then).
    // stronglyBound is accepted for the runtime's sake; on this desktop every item is bound to the user's key.
    static void setItem(const std::string& name, const Bytes& data, bool stronglyBound = false);
    static std::optional<Bytes> getItem(const std::string& name);
    static void removeItem(const std::string& name);
    // Removes every item.
    static void reset();
    static bool isSupported() { return true; }

    // The same for UTF-8 text.
    static void setText(const std::string& name, const std::string& text);
    static std::optional<std::string> getText(const std::string& name);

    static std::filesystem::path storePath();
    static std::filesystem::path keyPath();
};

namespace testing {
// Forgets what was read, so that the next use reads the files again (after a test changed the roots or the
// files).
void resetEncryptedLocalStore();
}  // namespace testing

}  // namespace platform::fs
