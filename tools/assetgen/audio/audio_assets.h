#pragma once
// The game's sound and film, made from source: the 24 sound effects (Ogg
// Vorbis), the two pieces of music (MP3) and the intro film (WMV2 and WMA
// in ASF). Every function is deterministic: the same build gives the same
// bytes. None throws; a failure returns false with a message that names
// what failed.
//
// The three makers share no state and may run on different threads at the
// same time; the sound effects speak through espeak-ng, which serialises
// its own calls.

#include "tools/assetgen/audio/signal.h"

#include <filesystem>
#include <string>
#include <vector>

namespace plorix::assetgen::audio {

/// One file of the archive: its name below the archive's top ('/'
/// separators, lower case) and its content.
struct AudioEntry {
    std::string name;
    Bytes bytes;
};

/// Where the film goes: beside "data.gob", outside the archive.
inline constexpr const char* kIntroFilmName = "intro.wmv";

/// The sound-effect file names in the order of the game's table (index 0
/// "schalter1.ogg" to 23 "jackpot.ogg"), without the "sounds/" folder.
[[nodiscard]] std::vector<std::string> soundEffectFileNames();

/// The 24 effects as "sounds/<name>": 22 050 Hz mono Ogg Vorbis, each
/// trimmed, faded at both ends, at one loudness, peaks below full scale,
/// 0.05 to 3 seconds long.
[[nodiscard]] bool makeSoundEffects(std::vector<AudioEntry>& out, std::string& message);

/// "musik/track1.mp3" (the opening theme, played once) and
/// "musik/track0.mp3" (the play theme, looped): 44 100 Hz stereo MP3, each
/// over 60 seconds; track0's end leads straight into its start.
[[nodiscard]] bool makeMusic(std::vector<AudioEntry>& out, std::string& message);

/// The intro film: 6 seconds of 800x600 WMV2 at 25 frames a second with
/// 44 100 Hz stereo WMA version 2 sound, in ASF.
[[nodiscard]] bool makeIntroFilm(Bytes& out, std::string& message);

/// Everything above at once, the three makers side by side on their own
/// threads: the effects and the music appended to `entries`, the film in
/// `film`. On failure `message` names each part that failed.
[[nodiscard]] bool makeAudioAssets(std::vector<AudioEntry>& entries, Bytes& film,
                                   std::string& message);

/// Writes `bytes` to `path` (its folder created as needed) through a
/// temporary file renamed over it: the file is complete or absent.
[[nodiscard]] bool saveFile(const std::filesystem::path& path, const Bytes& bytes,
                            std::string& message);

/// The same, written as files: `treeRoot`/sounds/*.ogg,
/// `treeRoot`/musik/track*.mp3 (folders created as needed), and the film
/// at `filmPath`. Each file is complete or absent.
[[nodiscard]] bool writeSoundEffects(const std::filesystem::path& treeRoot, std::string& message);
[[nodiscard]] bool writeMusic(const std::filesystem::path& treeRoot, std::string& message);
[[nodiscard]] bool writeIntroFilm(const std::filesystem::path& filmPath, std::string& message);

} // namespace plorix::assetgen::audio
