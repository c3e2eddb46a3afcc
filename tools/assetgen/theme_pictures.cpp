// Jobs for the backdrops, frames and banners of the play screen.

#include "game/layout/picture_names.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/themes.h"

#include <string>

namespace plorix::assetgen {

// Queues a backdrop and a frame for each theme and stage, 6 * 3 * 2 = 36 jobs, and then the four
// banners.
void addThemePictures(PictureJobs& jobs) {
    namespace pictures = layout::pictures;
    for (int t = 0; t < kThemeCount; ++t) {
        for (int s = 0; s < kStageCount; ++s) {
            // The name table is indexed by theme, layer and stage in that order, while the drawing
            // functions take only theme and stage.
            const auto& names = pictures::kBackgrounds[static_cast<std::size_t>(t)];
            jobs.push_back(
                {std::string(names[pictures::kBackdropLayer][static_cast<std::size_t>(s)]),
                 [t, s] { return drawBackdrop(t, s); }});
            // The indices are captured by value, because the job is run after the loop variables
            // have gone.
            jobs.push_back({std::string(names[pictures::kFrameLayer][static_cast<std::size_t>(s)]),
                            [t, s] { return drawFrame(t, s); }});
        }
    }
    // The first flag chooses game over instead of pause, the second the first theme's look.
    jobs.push_back({std::string(pictures::kPause), [] { return drawBanner(false, true); }});
    jobs.push_back(
        {std::string(pictures::kPauseOtherThemes), [] { return drawBanner(false, false); }});
    jobs.push_back({std::string(pictures::kGameOver), [] { return drawBanner(true, true); }});
    jobs.push_back(
        {std::string(pictures::kGameOverOtherThemes), [] { return drawBanner(true, false); }});
}

} // namespace plorix::assetgen
