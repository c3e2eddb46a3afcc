// The game's sound-effect table: each entry's file, what it is for, and how
// it is made; then trimming, loudness and encoding.

#include "tools/assetgen/audio/audio_assets.h"
#include "tools/assetgen/audio/callouts.h"
#include "tools/assetgen/audio/effect_recipes.h"
#include "tools/assetgen/audio/effect_tools.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/media_writer.h"

#include <array>
#include <cstdio>

namespace plorix::assetgen::audio {

namespace {

using Recipe = bool (*)(Signal&, std::string&);

// Holds a bare file name; makeSoundEffects() puts "sounds/" in front of it, so an entry must not
// carry a folder.
struct EffectEntry {
    const char* file;
    Recipe make;
};

// Wraps a generator that cannot fail in the Recipe signature, so drawn and spoken effects share
// one table of plain function pointers. The message stays untouched.
template <Signal (*Make)()> bool synthesised(Signal& out, std::string&) {
    out = Make();
    return true;
}

template <Callout C> bool spoken(Signal& out, std::string& message) {
    return makeCallout(C, out, message);
}

/// Index order is the game's: it plays effects by number.
constexpr std::array<EffectEntry, 24> kEffects = {{
    {"schalter1.ogg", &synthesised<switchClick>},
    {"schalter2.ogg", &synthesised<menuClick>},
    {"klick.ogg", &synthesised<hoverTick>},
    {"erniedrigend.ogg", &spoken<Callout::Humiliating>},
    {"genau.ogg", &spoken<Callout::Exactly>},
    {"beeindruckend.ogg", &spoken<Callout::Impressive>},
    {"perfekt.ogg", &spoken<Callout::Perfect>},
    {"excelent.ogg", &spoken<Callout::Excellent>},
    {"hasts.ogg", &spoken<Callout::GotIt>},
    {"dreh.ogg", &synthesised<turnSwish>},
    {"aufschl_n.ogg", &synthesised<knockLanding>},
    {"aufschl_hohl.ogg", &synthesised<hollowLanding>},
    {"aufschl_gummi.ogg", &synthesised<rubberLanding>},
    {"zauber.ogg", &synthesised<magicSparkle>},
    {"weiter.ogg", &synthesised<colourMatchChime>},
    {"bombe.ogg", &synthesised<bombBlast>},
    {"farbe.ogg", &synthesised<colourBloop>},
    {"pling.ogg", &synthesised<glassPling>},
    {"next.ogg", &synthesised<levelUp>},
    {"ok.ogg", &spoken<Callout::Okay>},
    {"gameover.ogg", &synthesised<gameOverJingle>},
    {"hm.ogg", &synthesised<hmAccent>},
    {"sc.ogg", &synthesised<scAccent>},
    {"jackpot.ogg", &synthesised<jackpotFanfare>},
}};

// Both bounds are inclusive and apply to the mastered sound, not to the raw one: exactly 0.05 s or
// 3.0 s still passes.
constexpr double kShortestS = 0.05;
constexpr double kLongestS = 3.0;

/// Drawn, brought to the game's rate, mastered and checked.
bool finishedEffect(const EffectEntry& effect, Signal& out, std::string& message) {
    Signal raw;
    if (!effect.make(raw, message)) {
        return false;
    }
    // Only sound at the synthesis rate is halved. A recipe that delivers another rate must already
    // be at kEffectRateHz, or the next test turns it down.
    if (raw.rateHz == kSynthRateHz) {
        raw = halveRate(raw);
    }
    if (raw.rateHz != kEffectRateHz) {
        message = "it came out at " + std::to_string(raw.rateHz) + " Hz";
        return false;
    }
    // The raw signal is given away here, so the length has to be read from the mastered result.
    out = masterEffect(std::move(raw));
    if (out.seconds() < kShortestS || out.seconds() > kLongestS) {
        char text[96];
        std::snprintf(text, sizeof text, "it lasts %.3f s, outside %.2f to %.1f s", out.seconds(),
                      kShortestS, kLongestS);
        message = text;
        return false;
    }
    return true;
}

} // namespace

// Gives the bare names in table order, without the "sounds/" folder that the finished entries
// carry.
std::vector<std::string> soundEffectFileNames() {
    std::vector<std::string> names;
    for (const EffectEntry& effect : kEffects) {
        names.emplace_back(effect.file);
    }
    return names;
}

// Collects the results in a local list and stops at the first failure, so `out` is either extended
// by the whole table or left as it was.
bool makeSoundEffects(std::vector<AudioEntry>& out, std::string& message) {
    AudioStreamSettings vorbis;
    vorbis.encoder = "libvorbis";
    vorbis.rateHz = kEffectRateHz;
    vorbis.channels = 1;
    vorbis.vorbisQuality = 5.0;
    std::vector<AudioEntry> made;
    // Walking the table in order keeps the entries at the positions the game counts by.
    for (const EffectEntry& effect : kEffects) {
        Signal sound;
        Bytes bytes;
        std::string why;
        // Encoding runs only when the effect was finished. Both steps report through `why`, which
        // names no file, so the file name is added below.
        if (!finishedEffect(effect, sound, why) ||
            !encodeSound("ogg", vorbis, {sound.samples}, bytes, why)) {
            message = std::string("sound effect ") + effect.file + ": " + why;
            return false;
        }
        made.push_back({std::string("sounds/") + effect.file, std::move(bytes)});
    }
    // Appends behind whatever the caller already gathered, moving the encoded bytes instead of
    // copying them.
    out.insert(out.end(), std::make_move_iterator(made.begin()),
               std::make_move_iterator(made.end()));
    return true;
}

} // namespace plorix::assetgen::audio
