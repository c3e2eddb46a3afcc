#include "tools/assetgen/picture_jobs.h"

namespace plorix::assetgen {

PictureJobs allPictureJobs() {
    PictureJobs jobs;
    addThemePictures(jobs);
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
    return jobs;
}

} // namespace plorix::assetgen
