/*
 * Steps the letter sequences of a running game frame by frame and applies the bonus of a completed
 * one. extraSequenceStep looks only at the key each sequence waits for, so other keys neither
 * advance nor reset it, and its progress stays in GameState between frames. The completed index
 * goes to applyExtraSequence, which changes the game directly.
 */
#include "game/screens/extra_sequences.h"

#include "game/input/input_mapping.h"
#include "game/media/game_resources.h"
#include "game/media/sound_table.h"
#include "game/play/play_services.h"
#include "game/play/sound_effect.h"
#include "game/play/well.h"
#include "game/world/game_world.h"
#include "game/world/play_screen_animation.h"

namespace plorix {

namespace {

constexpr char kFirstLetter = 'A';

[[nodiscard]] bool letterDown(const VoZerada::ZuKeyState* keys, char letter) {
    // Works for capitals only: 'C' gives letter index 2.
    return isKeyDown(keys, letterKey(letter - kFirstLetter));
}

void emptyWell(GameState& s) {
    fillGrid(s.well, kEmptyCell);
    // Must follow the fill, which also wipes the walls and floor.
    writeWallsAndFloor(s.well);
    fillGrid(s.flashGrid, 0);
}

void nextLevel(GameWorld& world) {
    GameState& s = world.state;
    // Level 1 rises to 2; from 2 on the level stays, but the counters below still restart.
    if (s.level < kExtraSequenceLevelLimit) {
        ++s.level;
    }
    s.rowsThisLevel = 0;
    s.matchesThisLevel = 0;
    playSound(s, SoundEffect::Next);
    (void)loadBackground(world.resources, s.backgroundTheme, s.level);
}

} // namespace

void applyExtraSequence(GameWorld& world, int index) {
    GameState& s = world.state;
    switch (index) {
    case 0:
        s.tileExtra = 0;
        s.gameScore += kExtraSequencePoints;
        break;
    case 1:
        emptyWell(s);
        s.tileExtra = 0;
        break;
    case 2:
        s.tileExtra = 0;
        nextLevel(world);
        break;
    case 3:
        s.tileExtra = 1;
        break;
    case 4:
        s.gameScore += kExtraSequencePoints;
        s.tileExtra = 0;
        startSweep(world.playScreen, s);
        break;
    default:
        break;
    }
}

void extraSequenceStep(GameWorld& world, const VoZerada::ZuKeyState* keys) {
    GameState& s = world.state;
    for (int n = 0; n < kExtraSequenceCount; ++n) {
        const std::string_view sequence = kExtraSequences[static_cast<std::size_t>(n)];
        std::int32_t& progress = s.extraSequenceProgress[static_cast<std::size_t>(n)];
        // Keeps the index below within the word.
        if (progress < 0 || progress >= static_cast<std::int32_t>(sequence.size())) {
            progress = 0;
        }
        if (!letterDown(keys, sequence[static_cast<std::size_t>(progress)])) {
            continue;
        }
        ++progress;
        if (progress == static_cast<std::int32_t>(sequence.size())) {
            // Clears the others too, and the return keeps it to one bonus a frame.
            s.extraSequenceProgress.fill(0);
            playSound(s, SoundEffect::Jackpot);
            applyExtraSequence(world, n);
            return;
        }
    }
}

} // namespace plorix
