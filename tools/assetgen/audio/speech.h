#pragma once
// Spoken words from espeak-ng's library, synthesised in the calling thread
// into memory. espeak-ng keeps global state, so calls are serialised.
//
// espeak-ng also carries state from one utterance into the next (its pitch
// flutter runs on), so the same words spoken twice differ a little. Each
// style is therefore spoken once per process and kept: a fresh process
// that asks for the same styles in the same order always gets the same
// samples, and asking again returns them unchanged.

#include "tools/assetgen/audio/signal.h"

#include <string>

namespace plorix::assetgen::audio {

struct SpeechStyle {
    std::string text;            ///< English, with its punctuation
    std::string voice = "en-us"; ///< espeak-ng voice name, "+variant" allowed
    int wordsPerMinute = 160;
    int pitch = 50; ///< 0 to 100, 50 normal
    int range = 50; ///< pitch range 0 (monotone) to 100
};

/// The words of `style` at espeak-ng's own rate (22 050 Hz for its voices),
/// from the first to the last sample it produced. False, with `message`
/// set, when espeak-ng cannot start, lacks the voice, or gives no sound.
/// Reseeds the C library's generator (srand) before speaking, since voices
/// with breath draw on it.
[[nodiscard]] bool speak(const SpeechStyle& style, Signal& out, std::string& message);

} // namespace plorix::assetgen::audio
