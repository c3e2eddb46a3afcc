#pragma once
// A room for the music: a Schroeder-Moorer reverb (eight damped combs and
// four all-passes per side, the right side slightly longer) and a stereo
// ping-pong echo.

#include <cstddef>
#include <vector>

namespace plorix::assetgen::audio {

struct RoomSettings {
    double roomSize = 0.78; ///< comb feedback, 0 to 1
    double damping = 0.4;   ///< high-frequency loss per pass, 0 to 1
};

/// The room's answer to mono `input`, added into `left` and `right` (which
/// are at least as long) times `gain`.
void addReverb(const std::vector<float>& input, int rateHz, const RoomSettings& room, double gain,
               std::vector<float>& left, std::vector<float>& right);

/// Echoes of mono `input` every `delayS`, alternating right and left, each
/// `feedback` times the last and a little darker, added times `gain`.
void addPingPong(const std::vector<float>& input, int rateHz, double delayS, double feedback,
                 double gain, std::vector<float>& left, std::vector<float>& right);

} // namespace plorix::assetgen::audio
