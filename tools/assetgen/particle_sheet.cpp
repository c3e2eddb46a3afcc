// The particle sheet "zusatz.png": two spark cells and a bubble, white so
// that the particle colour tints them.

#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/shapes.h"

#include <string>

namespace plorix::assetgen {

namespace {

namespace play = layout::play;

Canvas particleSheet() {
    Canvas canvas(264, 284);
    cairo_t* cr = canvas.cr();
    // Spark 0: a streak with a bright core, lying along the x axis (the
    // particle turns it to its direction).
    const layout::LayoutRect s0 = play::sparkSource(0);
    isolated(cr, [&] {
        cairo_translate(cr, s0.left + 22.5, s0.top + 17.5);
        cairo_scale(cr, 1.0, 0.32);
        glow(cr, 0, 0, 21, kWhite, 0.9);
        cairo_scale(cr, 1.0, 1.0 / 0.32);
        cairo_scale(cr, 1.0, 0.14);
        glow(cr, 4, 0, 13, kWhite, 1.0);
    });
    // Spark 1: a four-pointed twinkle.
    const layout::LayoutRect s1 = play::sparkSource(1);
    isolated(cr, [&] {
        const double cx = s1.left + 22.5;
        const double cy = s1.top + 17.5;
        glow(cr, cx, cy, 15, kWhite, 0.75);
        starPath(cr, cx, cy, 16, 2.2, 4);
        const Pattern p = Pattern::radial(cx, cy, 0, 16, {{0, kWhite, 1.0}, {1, kWhite, 0.1}});
        p.use(cr);
        cairo_fill(cr);
    });
    // The bubble: a ring with a highlight.
    const layout::LayoutRect b = play::kBubbleSource;
    isolated(cr, [&] {
        const double cx = b.left + 15;
        const double cy = b.top + 15;
        circle(cr, cx, cy, 13);
        const Pattern p = Pattern::radial(
            cx, cy, 7, 13.5, {{0, kWhite, 0.08}, {0.8, kWhite, 0.55}, {1, kWhite, 0.9}});
        p.use(cr);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx - 5, cy - 6);
        cairo_rotate(cr, -0.7);
        cairo_scale(cr, 4.5, 2.4);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColour(cr, kWhite, 0.95);
        cairo_fill(cr);
    });
    return canvas;
}

} // namespace

void addParticleSheet(PictureJobs& jobs) {
    jobs.push_back({std::string(layout::pictures::kParticleSheet), particleSheet});
}

} // namespace plorix::assetgen
