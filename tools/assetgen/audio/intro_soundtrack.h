#pragma once
// The intro film's sound, timed to its picture: a pad swells in, every row
// of blocks lands with a tap and every letter with a bell climbing the
// scale, a riser leads to the finished logo, which gets a full chord.

#include "tools/assetgen/audio/intro_scene.h"
#include "tools/assetgen/audio/signal.h"

namespace plorix::assetgen::audio {

/// Exactly IntroScene::kLengthS of stereo at `rateHz`, silent at both ends.
[[nodiscard]] StereoSignal introSoundtrack(const IntroScene& scene, int rateHz);

} // namespace plorix::assetgen::audio
