/*
 * Turns styled text into float samples with espeak-ng and keeps each successful result for the
 * life of the process. speak() takes the lock, looks in the cache, and on a miss starts the
 * engine, applies the style and synthesises. Meanwhile collectSamples() appends to a local vector
 * that it reaches through the user data pointer. A failed utterance is not cached, so asking again
 * tries it again.
 */
#include "tools/assetgen/audio/speech.h"

#include <cstdlib>
#include <espeak-ng/speak_lib.h>
#include <map>
#include <mutex>
#include <tuple>

namespace plorix::assetgen::audio {

namespace {

std::mutex& speechLock() {
    static std::mutex lock;
    return lock;
}

/// espeak-ng's sample rate once it runs, or 0. It is started once per
/// process and kept: it cannot be restarted reliably.
int startEspeak() {
    // The static runs its initialiser once, so a failed start is remembered too: later calls get 0
    // without another attempt.
    static const int rateHz = [] {
        const int rate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        return rate > 0 ? rate : 0;
    }();
    return rateHz;
}

// Called by espeak-ng with one piece of sound at a time; a call without samples adds nothing.
// Dividing by 32768 maps 16-bit values to -1 up to just below 1: 16384 becomes 0.5.
int collectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples != nullptr && count > 0 && events != nullptr && events->user_data != nullptr) {
        auto* out = static_cast<std::vector<float>*>(events->user_data);
        for (int i = 0; i < count; ++i) {
            out->push_back(static_cast<float>(samples[i]) / 32768.0f);
        }
    }
    return 0; // go on
}

// Sets every parameter anew because espeak-ng keeps those of the previous utterance. The chain
// stops at the first refusal.
bool applyStyle(const SpeechStyle& style) {
    return espeak_SetVoiceByName(style.voice.c_str()) == EE_OK &&
           espeak_SetParameter(espeakRATE, style.wordsPerMinute, 0) == EE_OK &&
           espeak_SetParameter(espeakPITCH, style.pitch, 0) == EE_OK &&
           espeak_SetParameter(espeakRANGE, style.range, 0) == EE_OK &&
           espeak_SetParameter(espeakVOLUME, 100, 0) == EE_OK;
}

using StyleKey = std::tuple<std::string, std::string, int, int, int>;

/// Every utterance of this process, by style; guarded by speechLock().
std::map<StyleKey, Signal>& spoken() {
    static std::map<StyleKey, Signal> cache;
    return cache;
}

} // namespace

bool speak(const SpeechStyle& style, Signal& out, std::string& message) {
    const std::lock_guard<std::mutex> guard(speechLock());
    // The key covers every field of SpeechStyle. A new field must join it, or two different styles
    // would share one recording.
    const StyleKey key{style.text, style.voice, style.wordsPerMinute, style.pitch, style.range};
    if (const auto known = spoken().find(key); known != spoken().end()) {
        out = known->second;
        return true;
    }
    const int rateHz = startEspeak();
    if (rateHz == 0) {
        message = "espeak-ng could not start (is its data installed?)";
        return false;
    }
    if (!applyStyle(style)) {
        message = "espeak-ng refused the voice " + style.voice;
        return false;
    }
    espeak_SetSynthCallback(&collectSamples);
    std::vector<float> samples;
    // A voice with breath or a Klatt source draws on the C library's
    // generator: seed it so every run speaks alike.
    std::srand(1);
    // The size counts the terminating zero. The address of `samples` comes back to the callback as
    // user data.
    const espeak_ERROR result = espeak_Synth(style.text.c_str(), style.text.size() + 1, 0,
                                             POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    // Synthesis must have ended before `samples` is read or goes out of scope, hence the wait.
    if (result != EE_OK || espeak_Synchronize() != EE_OK) {
        message = "espeak-ng could not speak \"" + style.text + "\"";
        return false;
    }
    if (samples.empty()) {
        message = "espeak-ng gave no sound for \"" + style.text + "\"";
        return false;
    }
    // `out` is written only once sound exists, so a failure leaves it unchanged; the cache then
    // takes its own copy.
    out.rateHz = rateHz;
    out.samples = std::move(samples);
    spoken().emplace(key, out);
    return true;
}

} // namespace plorix::assetgen::audio
