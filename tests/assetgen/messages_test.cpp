// The generator's texts: translated through the compiled catalogues, a text
// a catalogue lacks reported, and every line checked against its box.

#include "game/layout/picture_names.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/text.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace plorix::testing {
namespace {

using namespace assetgen;

class GeneratorTextsTest : public ::testing::Test {
protected:
    // The catalogues and fonts are shared by the whole suite: opened once before its first test,
    // with the fonts released after the last. A test that disturbs them has to restore them, as
    // AMissingCatalogueIsNamed does.
    static void SetUpTestSuite() {
        std::string message;
        ASSERT_TRUE(openMessageCatalogues(PLORIX_LOCALE_DIR, message)) << message;
        ASSERT_TRUE(loadFonts(PLORIX_CABIN_MEDIUM, PLORIX_CABIN_BOLD, message)) << message;
    }
    static void TearDownTestSuite() { releaseFonts(); }
};

TEST_F(GeneratorTextsTest, TextsAreTranslatedOnlyOnAThreadDrawingInGerman) {
    const std::string english = "Leave this game?";
    // With no DrawingLanguage in scope the language is English, and tr() returns the text itself.
    EXPECT_EQ(tr(english), english);
    {
        const DrawingLanguage german(Language::German);
        TextProblems problems;
        EXPECT_NE(tr(english), english);
        // An empty list shows that the German line came from the catalogue and was not reported as
        // lacking.
        EXPECT_TRUE(problems.problems().empty());
        {
            // Nested to show that the end of a DrawingLanguage brings back the language before it:
            // German after this block, English after the outer one.
            const DrawingLanguage inner(Language::English);
            EXPECT_EQ(tr(english), english);
        }
        EXPECT_EQ(drawingLanguage(), Language::German);
    }
    EXPECT_EQ(drawingLanguage(), Language::English);
}

TEST_F(GeneratorTextsTest, ATextTheCatalogueLacksIsKeptAndReported) {
    const DrawingLanguage german(Language::German);
    TextProblems problems;
    // The text comes back unchanged, so a picture would still carry the line; the report checked
    // below is what makes the gap visible.
    EXPECT_EQ(tr("A line nobody translated"), "A line nobody translated");
    ASSERT_EQ(problems.problems().size(), 1u);
    EXPECT_NE(problems.problems()[0].find("A line nobody translated"), std::string::npos);
}

TEST_F(GeneratorTextsTest, AMissingCatalogueIsNamed) {
    std::string message;
    EXPECT_FALSE(openMessageCatalogues("/nonexistent-locale", message));
    // The message must give the whole path, down to the language folder and the .mo file, so that
    // the reader knows which file was looked for.
    EXPECT_NE(message.find("/nonexistent-locale/de/LC_MESSAGES/plorix-blocks-de.mo"),
              std::string::npos)
        << message;
    // The call above pointed the shared catalogues at a folder that does not exist, so the real
    // ones are opened again for the tests that follow.
    ASSERT_TRUE(openMessageCatalogues(PLORIX_LOCALE_DIR, message)) << message;
}

// Marks count from 1, so {2} takes the second value. A value may be used twice, and one without a
// mark is dropped. A translation can therefore put the values in another order than the English
// text.
TEST(FillIn, PutsEachValueAtItsNumberInAnyOrder) {
    EXPECT_EQ(fillIn("{1} of {2}", {"3", "7"}), "3 of 7");
    EXPECT_EQ(fillIn("{2}: {1}, {1}", {"a", "b"}), "b: a, a");
    EXPECT_EQ(fillIn("no marks", {"x"}), "no marks");
}

/// The problems of drawing `draw` on a 200 × 60 canvas.
template <typename Draw> std::vector<std::string> problemsOf(Draw&& draw) {
    // Set up before the drawing starts, so that it is in scope when the problems are reported.
    TextProblems problems;
    Canvas canvas(layout::LayoutSize{200, 60});
    draw(canvas.cr());
    return problems.problems();
}

TEST_F(GeneratorTextsTest, ALineThatLeavesItsBoxIsReportedWithTheTextAndTheBox) {
    TextStyle style;
    style.sizePx = 20;
    const std::string longLine = "A line far too long for its small picture";
    struct Case {
        const char* what;
        std::function<void(cairo_t*)> draw;
        bool fits;
    };
    // Positions refer to the 200 x 60 canvas of problemsOf(): y = 30 is half way down, y = 75 lies
    // below its lower edge.
    const std::vector<Case> cases{
        {"a short line", [&](cairo_t* cr) { drawText(cr, "Short", 10, 30, Align::Left, style); },
         true},
        {"off the picture",
         [&](cairo_t* cr) { drawText(cr, longLine, 10, 30, Align::Left, style); }, false},
        {"below the picture",
         [&](cairo_t* cr) { drawText(cr, "Short", 10, 75, Align::Left, style); }, false},
        {"out of a clipped panel",
         [&](cairo_t* cr) {
             // The line lies within the 200 px canvas but is wider than the 60 px panel, so the
             // narrower box has to be the one that counts.
             withinTextBox(cr, 0, 0, 60, 60,
                           [&] { drawText(cr, "Shortish", 10, 30, Align::Left, style); });
         },
         false},
        {"shrunk into its width",
         [&](cairo_t* cr) {
             TextStyle narrow = style;
             narrow.maxWidthPx = 50;
             drawText(cr, "Shortish", 100, 30, Align::Centre, narrow);
         },
         true},
        {"beyond the smallest shrink",
         [&](cairo_t* cr) {
             // Same text and place as the case before, with only the width changed: shrinking gets
             // the line into 50 px, but 30 px would need it smaller than shrinking goes.
             TextStyle narrow = style;
             narrow.maxWidthPx = 30;
             drawText(cr, "Shortish", 100, 30, Align::Centre, narrow);
         },
         false},
        {"a box too small",
         [&](cairo_t* cr) { drawTextInBox(cr, longLine, 10, 10, 120, 30, Align::Centre, style); },
         false},
        {"a paragraph past its last line",
         [&](cairo_t* cr) { drawParagraph(cr, longLine, 5, 20, 190, 20, Align::Left, style, 30); },
         false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = problemsOf(c.draw);
        EXPECT_EQ(problems.empty(), c.fits) << c.what;
        for (const std::string& problem : problems) {
            // A quotation mark stands for the quoted text here; the full wording is checked on one
            // case after the loop.
            EXPECT_NE(problem.find('"'), std::string::npos) << c.what << ": " << problem;
        }
    }
    const std::vector<std::string> named = problemsOf(
        [&](cairo_t* cr) { drawTextInBox(cr, longLine, 10, 10, 120, 30, Align::Centre, style); });
    ASSERT_FALSE(named.empty());
    EXPECT_NE(named[0].find(longLine), std::string::npos) << named[0];
    // The box given to the call as 10, 10, 120, 30 must be reported as its size first and then its
    // corner.
    EXPECT_NE(named[0].find("120 x 30 px at (10, 10)"), std::string::npos) << named[0];
}

TEST_F(GeneratorTextsTest, EveryPictureWithTextHasAGermanJobAfterItsEnglishOne) {
    const PictureJobs jobs = allPictureJobs();
    std::size_t german = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].language != Language::German) {
            continue;
        }
        ++german;
        // An ASSERT, because at i = 0 the index i - 1 would wrap round to the largest size_t and
        // read outside the list.
        ASSERT_GT(i, 0u);
        EXPECT_EQ(jobs[i - 1].language, Language::English);
        // The pairing goes by position: the job directly in front must be the English one whose
        // German name this job carries.
        EXPECT_EQ(layout::pictures::localised(jobs[i - 1].name).german, jobs[i].name);
    }
    // The loop cannot notice a picture that has no German job at all; comparing the count does.
    EXPECT_EQ(german, layout::pictures::kLocalisedPictures.size());
}

// The play screen's frames and banners are one picture for both
// languages: they may say only what a German player reads too (the game's
// name and PAUSE) and leave every other word to the words sheet, which the
// game draws in its language.
// A picture with one name shows in both languages: it may say only what
// both say alike (the game's name, its letters, PAUSE, each language's own
// name on the language switch).
TEST_F(GeneratorTextsTest, EveryOneLanguagePictureSaysOnlyWhatBothLanguagesSay) {
    // Whole lines are compared, so "PAUSE" passes and a longer line containing it does not. The
    // escaped entry is the middle dot in UTF-8.
    const std::set<std::string> neutral{"Plorix", "B",       "L",       "O",
                                        "C",      "K",       "S",       "\xC2\xB7",
                                        "PAUSE",  "English", "Deutsch", "VoZerada"};
    std::vector<PictureJob> oneLanguage;
    for (const PictureJob& job : allPictureJobs()) {
        // English jobs that have a German counterpart are left out: their words are translated, so
        // they may say anything.
        if (job.language == Language::English && !layout::pictures::hasGermanName(job.name)) {
            oneLanguage.push_back(job);
        }
    }
    // The splash and the icon are added by hand, as the loop above takes its jobs from
    // allPictureJobs() alone.
    oneLanguage.push_back({"branding/splash.png", drawSplash});
    oneLanguage.push_back({"icon.png", drawIcon});
    // Guards against a selection that has become nearly empty, with which the loop below would
    // prove little.
    ASSERT_GT(oneLanguage.size(), 50u);
    for (const PictureJob& job : oneLanguage) {
        TextLog log;
        // Drawn only for its words: the log, in scope since before the call, records the lines,
        // and the picture is dropped on purpose.
        static_cast<void>(drawPicture(job));
        for (const std::string& line : log.lines()) {
            // Digits read the same in both languages, so "120" passes. The test for an empty line
            // is needed because all_of() is true for an empty range.
            const bool number = !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
                return c >= '0' && c <= '9';
            });
            EXPECT_TRUE(number || neutral.count(line) == 1)
                << job.name << " says \"" << line << "\"";
        }
    }
}

} // namespace
} // namespace plorix::testing
