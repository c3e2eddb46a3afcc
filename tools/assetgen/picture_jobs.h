#pragma once
// The list of pictures to draw: each job names its picture and draws it.
// Every picture family adds its jobs here under their English names; a
// picture with a German name is then drawn in both languages.

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/messages.h"

#include <functional>
#include <string>
#include <vector>

namespace plorix::assetgen {

struct PictureJob {
    std::string name; ///< file name in the texture directory, lower case
    std::function<Canvas()> draw;
    Language language = Language::English; ///< of the texts it draws
};
using PictureJobs = std::vector<PictureJob>;

void addThemePictures(PictureJobs& jobs);       // backdrops, frames, banners
void addPlayWordsSheet(PictureJobs& jobs);      // playwords_en
void addStonePictures(PictureJobs& jobs);       // steine*, boni*
void addSymbolSheet(PictureJobs& jobs);         // tiles1_en, scrtxt_en
void addAnimationSheets(PictureJobs& jobs);     // set0 to set3
void addParticleSheet(PictureJobs& jobs);       // zusatz
void addFontPicture(PictureJobs& jobs);         // font2
void addTitlePictures(PictureJobs& jobs);       // title, highlights, credits, highscores
void addOptionsPictures(PictureJobs& jobs);     // interface_en, help cards
void addInstructionPictures(PictureJobs& jobs); // anlei*, tutorial cards
void addPegBoardPictures(PictureJobs& jobs);    // ee1_en, credits.png
void addKeyLabelSheet(PictureJobs& jobs);       // keylabels_en
void addGoalPictures(PictureJobs& jobs);        // modegoals_en, rubble
void addEndCard(PictureJobs& jobs);             // endcard_en
void addQuestionPictures(PictureJobs& jobs);    // questions_en

/// Every picture of the texture directory, in a fixed order; a picture with
/// a German name is followed by its German job.
[[nodiscard]] PictureJobs allPictureJobs();

/// Draws `job` in its language. Every text problem of the drawing is added
/// to `problems` when given.
[[nodiscard]] Canvas drawPicture(const PictureJob& job,
                                 std::vector<std::string>* problems = nullptr);

/// The window icon (64 × 64) and the start-up splash (800 × 600); they are
/// not in the game's picture tables.
[[nodiscard]] Canvas drawIcon();
[[nodiscard]] Canvas drawSplash();

} // namespace plorix::assetgen
