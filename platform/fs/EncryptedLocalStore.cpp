/*
 * Keeps a map of named byte items in memory and mirrors it to one encrypted file. The first use
 * decrypts that file into a cache shared by the whole process, and later reads are answered from
 * the cache. A change is made on a copy of the map; the whole copy is encrypted and written, and
 * then replaces the cache. The key has its own file, made by the first save that finds none. A
 * load that fails with an IOError yields an empty map, while a failing save throws.
 */
#include "platform/fs/EncryptedLocalStore.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/fs/ApplicationFolders.h"
#include "platform/fs/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace stdfs = std::filesystem;

namespace {

// File layout: magic (8 bytes, the format's version in its last byte), nonce, secretbox of the items.
// Items inside: count, then per item the name's length, the name, the data's length, the data (lengths as
// 4-byte little-endian numbers).
const std::string MAGIC = std::string("QVSTORE", 7) + std::string(1, '\x01');
constexpr std::size_t MAX_ITEMS = 100000;

using Items = std::map<std::string, EncryptedLocalStore::Bytes>;

// The destructor wipes the key on each way out of load and save, exceptions included.
struct Key {
    unsigned char bytes[crypto_secretbox_KEYBYTES] = {};
    ~Key() { sodium_memzero(bytes, sizeof(bytes)); }
};

struct State {
    bool loaded = false;
    Items items;
};

State& state()
{
    static State instance;
    return instance;
}

void ensureSodium()
{
    if (sodium_init() < 0) {
        throw core::IOError("EncryptedLocalStore: libsodium could not start");
    }
}

// Lowest byte first: 261 (0x105) becomes the bytes 05 01 00 00.
void putNumber(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Reverses putNumber and moves at past the number; with fewer than 4 bytes left, at and value stay
// as they were.
bool takeNumber(const std::string& in, std::size_t& at, std::uint32_t& value)
{
    if (in.size() - at < 4 || at > in.size()) {
        return false;
    }
    value = 0;
    for (int i = 0; i < 4; ++i) {
        // Without the cast to unsigned char, a byte of 0x80 or more would widen as a negative
        // number where char is signed and set the higher bytes too.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    }
    at += 4;
    return true;
}

// One item "a" with two data bytes takes 4 + 4 + 1 + 4 + 2 = 15 bytes; an empty map takes 4.
std::string serialise(const Items& items)
{
    std::string out;
    putNumber(out, static_cast<std::uint32_t>(items.size()));
    for (const auto& [name, data] : items) {
        putNumber(out, static_cast<std::uint32_t>(name.size()));
        out += name;
        putNumber(out, static_cast<std::uint32_t>(data.size()));
        out.append(data.begin(), data.end());
    }
    return out;
}

// All or nothing: a record that does not parse to its very end gives no items at all.
std::optional<Items> parse(const std::string& in)
{
    Items items;
    std::size_t at = 0;
    std::uint32_t count = 0;
    if (!takeNumber(in, at, count) || count > MAX_ITEMS) {
        return std::nullopt;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t length = 0;
        // at never passes in.size(), so the subtraction cannot wrap, and no sum of at and a huge
        // length is formed.
        if (!takeNumber(in, at, length) || in.size() - at < length) {
            return std::nullopt;
        }
        std::string name = in.substr(at, length);
        at += length;
        if (!takeNumber(in, at, length) || in.size() - at < length) {
            return std::nullopt;
        }
        items[name] = EncryptedLocalStore::Bytes(in.begin() + static_cast<std::ptrdiff_t>(at),
                                                 in.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    if (at != in.size()) {
        return std::nullopt;
    }
    return items;
}

// Reads the key; false when there is none yet. Throws IOError when it is there but unusable.
bool readKey(Key& key)
{
    auto path = EncryptedLocalStore::keyPath();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // Only a missing file means no key. save answers false by writing a new key, which could
        // not open the present store, so other failures must throw; O_NOFOLLOW makes a symbolic
        // link one of them.
        if (errno == ENOENT) {
            return false;
        }
        throw core::IOError("EncryptedLocalStore: the key file cannot be opened (" + std::string(std::strerror(errno)) +
                            ")");
    }
    struct stat info{};
    // Asking the open descriptor, not the path, ties these checks to the very file read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        throw core::IOError("EncryptedLocalStore: the key file is not a file of this user");
    }
    if ((info.st_mode & 077) != 0) {
        core::trace("EncryptedLocalStore: the key file was readable by others; it is limited to its user again");
        ::fchmod(fd, 0600);
    }
    auto got = ::read(fd, key.bytes, sizeof(key.bytes));
    // This read must meet the end of the file, so a file longer than the key is refused like a
    // shorter one.
    unsigned char extra = 0;
    auto more = ::read(fd, &extra, 1);
    ::close(fd);
    if (got != static_cast<ssize_t>(sizeof(key.bytes)) || more != 0) {
        throw core::IOError("EncryptedLocalStore: the key file does not hold a key");
    }
    return true;
}

void makeKey(Key& key)
{
    auto path = EncryptedLocalStore::keyPath();
    // createFolders gives its mode only to folders it makes; the chmod narrows one that was
    // already there.
    FileIO::createFolders(path.parent_path(), 0700);
    ::chmod(path.parent_path().c_str(), 0700);
    randombytes_buf(key.bytes, sizeof(key.bytes));
    std::string bytes(reinterpret_cast<const char*>(key.bytes), sizeof(key.bytes));
    // The key must be on disk before save encrypts with it; if this throws, no store is written
    // under a lost key.
    FileIO::writeAtomically(path, bytes, 0600);
    sodium_memzero(bytes.data(), bytes.size());
}

// The items on disk; empty (and reported) when the store cannot be read.
Items load()
{
    auto path = EncryptedLocalStore::storePath();
    std::error_code error;
    if (!stdfs::exists(path, error)) {
        return {};
    }
    try {
        ensureSodium();
        auto file = FileIO::readText(path);
        Key key;
        if (!readKey(key)) {
            core::trace("EncryptedLocalStore: the store has no key; it is unreadable and treated as empty");
            return {};
        }
        // The header takes 8 + 24 = 32 bytes and the tag 16, so a file under 48 bytes is refused,
        // which also keeps boxSize - crypto_secretbox_MACBYTES from wrapping below zero.
        const std::size_t header = MAGIC.size() + crypto_secretbox_NONCEBYTES;
        if (file.size() < header + crypto_secretbox_MACBYTES || file.compare(0, MAGIC.size(), MAGIC) != 0) {
            core::trace("EncryptedLocalStore: the store is not in a known format; it is treated as empty");
            return {};
        }
        const auto* nonce = reinterpret_cast<const unsigned char*>(file.data() + MAGIC.size());
        const auto* box = reinterpret_cast<const unsigned char*>(file.data() + header);
        std::size_t boxSize = file.size() - header;
        std::string plain(boxSize - crypto_secretbox_MACBYTES, '\0');
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box, boxSize, nonce,
                                       key.bytes) != 0) {
            core::trace("EncryptedLocalStore: the store failed its authentication (changed or damaged); it is "
                        "treated as empty");
            return {};
        }
        auto items = parse(plain);
        sodium_memzero(plain.data(), plain.size());
        if (!items) {
            core::trace("EncryptedLocalStore: the store's items do not parse; it is treated as empty");
            return {};
        }
        return *items;
    } catch (const core::IOError& failure) {
        // Catches failures of libsodium's start, the file read and the key, so getItem then finds
        // nothing instead of throwing.
        core::trace(failure.message() + "; the store is treated as empty");
        return {};
    }
}

// Rewrites everything each time: 15 bytes of items make a file of 8 + 24 + 16 + 15 = 63 bytes.
void save(const Items& items)
{
    ensureSodium();
    Key key;
    if (!readKey(key)) {
        makeKey(key);
    }
    auto plain = serialise(items);
    std::string file = MAGIC;
    file.resize(MAGIC.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    auto* nonce = reinterpret_cast<unsigned char*>(file.data() + MAGIC.size());
    // secretbox needs a nonce that is not repeated under one key, so each save draws a new one.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(file.data() + MAGIC.size() + crypto_secretbox_NONCEBYTES),
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce, key.bytes);
    sodium_memzero(plain.data(), plain.size());
    auto path = EncryptedLocalStore::storePath();
    FileIO::createFolders(path.parent_path(), 0700);
    FileIO::writeAtomically(path, file, 0600);
}

Items& items()
{
    auto& s = state();
    if (!s.loaded) {
        s.items = load();
        // Set after load returns, so an exception leaving load lets the next call try again.
        s.loaded = true;
    }
    return s.items;
}

// Writes the changed items, or leaves memory as it was when writing fails.
void commit(const Items& changed)
{
    save(changed);
    state().items = changed;
}

}  // namespace

stdfs::path EncryptedLocalStore::storePath()
{
    return ApplicationFolders::dataFolder() / "protected-store.bin";
}

stdfs::path EncryptedLocalStore::keyPath()
{
    return ApplicationFolders::configFolder() / "protected-store.key";
}

void EncryptedLocalStore::setItem(const std::string& name, const Bytes& data, bool /*stronglyBound*/)
{
    if (name.empty()) {
        throw core::ArgumentError("EncryptedLocalStore.setItem needs a name, not empty text");
    }
    // auto makes a copy here, which keeps the change out of the cache until commit has written it.
    auto changed = items();
    changed[name] = data;
    commit(changed);
}

std::optional<EncryptedLocalStore::Bytes> EncryptedLocalStore::getItem(const std::string& name)
{
    if (name.empty()) {
        throw core::ArgumentError("EncryptedLocalStore.getItem needs a name, not empty text");
    }
    const auto& all = items();
    auto found = all.find(name);
    // No value means no such item; an item stored without bytes comes back as an empty vector.
    if (found == all.end()) {
        return std::nullopt;
    }
    return found->second;
}

void EncryptedLocalStore::removeItem(const std::string& name)
{
    if (name.empty()) {
        throw core::ArgumentError("EncryptedLocalStore.removeItem needs a name, not empty text");
    }
    auto changed = items();
    if (changed.erase(name) == 0) {
        return;
    }
    commit(changed);
}

// A store file that is already missing is no error. The key file stays and serves the next save.
void EncryptedLocalStore::reset()
{
    std::error_code error;
    stdfs::remove(storePath(), error);
    if (error) {
        throw core::IOError("EncryptedLocalStore.reset: the store cannot be removed (" + error.message() + ")");
    }
    auto& s = state();
    s.items.clear();
    s.loaded = true;
}

void EncryptedLocalStore::setText(const std::string& name, const std::string& text)
{
    setItem(name, Bytes(text.begin(), text.end()));
}

std::optional<std::string> EncryptedLocalStore::getText(const std::string& name)
{
    auto bytes = getItem(name);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

namespace testing {

// clear alone would free the data without overwriting it. Unlike reset, this leaves the files in
// place and loaded false.
void resetEncryptedLocalStore()
{
    auto& s = state();
    for (auto& [name, data] : s.items) {
        sodium_memzero(data.data(), data.size());
    }
    s.items.clear();
    s.loaded = false;
}

}  // namespace testing

}  // namespace platform::fs
