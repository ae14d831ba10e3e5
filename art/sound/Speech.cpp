/*
 * Turns each job's text into a WAV file by running one voice process per job, several at a time.
 * Speaker::speak starts a batch with startVoice; finishVoice then waits for each process, reads
 * its raw sound, passes it through trimAndLevel and writes the final file. The two steps meet in a
 * temporary file named after the job's own plus ".voice", so jobs need distinct target files.
 */
#include "art/sound/Speech.h"

#include <algorithm>
#include <cmath>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>

extern char** environ;

namespace art::sound {

namespace {

constexpr std::size_t ParallelVoices = 8;

// The voice only writes WAV files, but espeak-ng's audio library still connects to a sound server when it
// starts, and the sound server's client library then writes its runtime folders under ~/.config and /tmp. The
// program gets the caller's environment with the server pointed at a socket that cannot answer, so it opens no
// sound server and writes nothing but its output file.
std::vector<std::string> voiceEnvironment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string_view(*entry).rfind("PULSE_SERVER=", 0) != 0) {
            variables.emplace_back(*entry);
        }
    }
    variables.emplace_back("PULSE_SERVER=unix:/dev/null");
    return variables;
}

pid_t startVoice(const std::filesystem::path& program, const SpeechJob& job, const std::filesystem::path& raw) {
    const std::string programText = program.string();
    const std::string rawText = raw.string();
    std::vector<std::string> arguments = {programText, "-v", "ko", "-s", "140", "-w", rawText, job.text};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // Built on the first call and kept, so later changes to the caller's environment don't reach
    // the voices. envp points into these strings.
    static std::vector<std::string> environment = voiceEnvironment();
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn takes a path and doesn't search PATH. Where a failed exec shows only as exit
    // status 127, finishVoice reports it instead.
    if (posix_spawn(&pid, programText.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
        throw std::runtime_error("cannot start " + programText + " for \"" + job.text + "\"");
    }
    return pid;
}

void finishVoice(pid_t pid, const SpeechJob& job, const std::filesystem::path& raw) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("espeak-ng failed for \"" + job.text + "\"");
    }
    const auto voice = readWave(raw);
    // Removed before the check below, so an unreadable or empty result leaves no raw file behind.
    std::filesystem::remove(raw);
    if (!voice || voice->empty()) {
        throw std::runtime_error("espeak-ng wrote no usable sound for \"" + job.text + "\"");
    }
    writeWave(job.file, trimAndLevel(*voice));
}

}  // namespace

Samples trimAndLevel(const Samples& voice) {
    constexpr float Threshold = 0.01f;
    constexpr std::size_t Margin = SampleRateHz / 50;
    auto first = std::find_if(voice.begin(), voice.end(), [](float s) { return std::abs(s) > Threshold; });
    // base() of the reverse search is one past the last loud sample. In silence first is the end
    // and last the beginning, so the voice returns unchanged and the division by peak below never
    // meets zero.
    auto last = std::find_if(voice.rbegin(), voice.rend(), [](float s) { return std::abs(s) > Threshold; }).base();
    if (first >= last) {
        return voice;
    }
    // The subtraction is signed because it can go negative: a loud sample at index 100 less the
    // 441-sample margin (20 ms) is -341, clamped to 0.
    const std::size_t begin = std::size_t(std::max<std::ptrdiff_t>(0, (first - voice.begin()) - std::ptrdiff_t(Margin)));
    const std::size_t end = std::min(voice.size(), std::size_t(last - voice.begin()) + Margin);
    Samples out(voice.begin() + std::ptrdiff_t(begin), voice.begin() + std::ptrdiff_t(end));
    float peak = 0;
    for (float s : out) {
        peak = std::max(peak, std::abs(s));
    }
    for (float& s : out) {
        s *= 0.8f / peak;
    }
    return out;
}

void Speaker::speak(const std::vector<SpeechJob>& jobs) const {
    // Twenty jobs run as batches of 8, 8 and 4; a batch starts only when the one before it is
    // finished.
    for (std::size_t batch = 0; batch < jobs.size(); batch += ParallelVoices) {
        const std::size_t end = std::min(jobs.size(), batch + ParallelVoices);
        std::vector<pid_t> running;
        for (std::size_t i = batch; i < end; ++i) {
            running.push_back(startVoice(m_program, jobs[i], jobs[i].file.string() + ".voice"));
        }
        for (std::size_t i = batch; i < end; ++i) {
            finishVoice(running[i - batch], jobs[i], jobs[i].file.string() + ".voice");
        }
    }
}

}  // namespace art::sound
