/*
 * Gathers the jobs of the picture families, gives each job whose localised names differ a German
 * twin, and draws a single job in its own language while collecting its text problems.
 */
#include "tools/assetgen/picture_jobs.h"

#include "game/layout/picture_names.h"
#include "tools/assetgen/text.h"

namespace plorix::assetgen {

PictureJobs allPictureJobs() {
    PictureJobs jobs;
    addThemePictures(jobs);
    addPlayWordsSheet(jobs);
    addStonePictures(jobs);
    addSymbolSheet(jobs);
    addAnimationSheets(jobs);
    addParticleSheet(jobs);
    addFontPicture(jobs);
    addTitlePictures(jobs);
    addOptionsPictures(jobs);
    addInstructionPictures(jobs);
    addPegBoardPictures(jobs);
    addKeyLabelSheet(jobs);
    addGoalPictures(jobs);
    addEndCard(jobs);
    addQuestionPictures(jobs);
    PictureJobs both;
    both.reserve(jobs.size() * 2);
    for (PictureJob& job : jobs) {
        const layout::LocalisedPicture names = layout::pictures::localised(job.name);
        // Copied, not moved: the German job below still needs the drawing function and, as its
        // last user, takes it over.
        both.push_back(job);
        if (names.german != names.english) {
            both.push_back({std::string(names.german), std::move(job.draw), Language::German});
        }
    }
    return both;
}

Canvas drawPicture(const PictureJob& job, std::vector<std::string>* problems) {
    // Both objects must exist before the drawing starts: draw() takes no arguments, so language
    // and problem list cannot be passed to it.
    const DrawingLanguage language(job.language);
    TextProblems found;
    Canvas canvas = job.draw();
    if (problems != nullptr) {
        problems->insert(problems->end(), found.problems().begin(), found.problems().end());
    }
    return canvas;
}

} // namespace plorix::assetgen
