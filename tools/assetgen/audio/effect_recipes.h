#pragma once
// The synthesised sound effects, each drawn for its purpose at
// kSynthRateHz, before trimming and loudness. Every recipe is fixed: no
// input, the same samples every time.

#include "tools/assetgen/audio/signal.h"

namespace plorix::assetgen::audio {

// Front end and small accents (ui_sounds.cpp).
[[nodiscard]] Signal switchClick(); ///< a toggle pressed and let go
[[nodiscard]] Signal menuClick();   ///< the crisp click of every menu choice
[[nodiscard]] Signal hoverTick();   ///< a soft tick for a newly hovered item
[[nodiscard]] Signal turnSwish();   ///< a piece turning: a quick swish and tick
[[nodiscard]] Signal hmAccent();    ///< a low hummed "hm"
[[nodiscard]] Signal scAccent();    ///< a swish ending in a snap

// Landings (landing_sounds.cpp).
[[nodiscard]] Signal knockLanding();  ///< a wooden knock with a low thud
[[nodiscard]] Signal hollowLanding(); ///< a hollow box ringing
[[nodiscard]] Signal rubberLanding(); ///< a rubbery boing
[[nodiscard]] Signal glassPling();    ///< a glassy pling

// Special cells (cell_sounds.cpp).
[[nodiscard]] Signal magicSparkle();     ///< the magic cell: rising bells and shimmer
[[nodiscard]] Signal colourMatchChime(); ///< a colour match: two rising chimes
[[nodiscard]] Signal bombBlast();        ///< the bomb: a blast with rumble and crackle
[[nodiscard]] Signal colourBloop();      ///< the colour cell: paint bubbles and a dyad

// Jingles (jingles.cpp).
[[nodiscard]] Signal levelUp();        ///< a rising arpeggio into a bright chord
[[nodiscard]] Signal gameOverJingle(); ///< a falling minor phrase
[[nodiscard]] Signal jackpotFanfare(); ///< a brass fanfare under a shower of coins

} // namespace plorix::assetgen::audio
