#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// One reader of outside input, driven with arbitrary bytes. `run` returns normally for every input the reader
// refuses with its own error; a crash, a sanitizer report or a broken invariant (check) is a fault.
struct Target {
    const char* name;
    void (*run)(std::string_view input);
};

// Every target, in a fixed order.
const std::vector<Target>& targets();
// The target of that name, or null.
const Target* findTarget(std::string_view name);

// Stops the process with the message when the condition fails: libFuzzer keeps the input, a test fails.
void check(bool condition, const char* what);

// The entry functions (one file each).
void css(std::string_view input);
void movieRead(std::string_view input);
void movieBuild(std::string_view input);
void xml(std::string_view input);
void atlas(std::string_view input);
void downloadRecord(std::string_view input);
void atf(std::string_view input);
void json(std::string_view input);
void touchScript(std::string_view input);
void url(std::string_view input);
void safePath(std::string_view input);
void appDescriptor(std::string_view input);
void commandLine(std::string_view input);
void image(std::string_view input);
void sound(std::string_view input);

}  // namespace fuzz
