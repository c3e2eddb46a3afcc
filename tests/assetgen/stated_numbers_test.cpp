// Every figure the instruction pages, the tutorial cards and the options
// page's help cards state is checked against what the rules do. The texts
// are read back from the drawing itself, the figures are worked out by
// running the rules on small wells: a figure that drifts from the rules
// fails, and so does a new figure that no rule vouches for.

#include "game/layout/game_texts.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/title_layout.h"
#include "game/media/game_pictures.h"
#include "game/play/colour_matching.h"
#include "game/play/fall_speed.h"
#include "game/play/level_codes.h"
#include "game/play/next_piece.h"
#include "game/play/pieces.h"
#include "game/play/row_clearing.h"
#include "game/play/special_cells.h"
#include "game/play/well.h"
#include "game/screens/options_page.h"
#include "tests/game/play/play_test_support.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/text.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace plorix::testing {
namespace {

namespace pictures = layout::pictures;
namespace title = layout::title;

// ------------------------------------------------------------- the rules

/// A game of `mode` on an empty well with no score, at rules level `level`.
struct RulesRun {
    GameState state;
    test::RecordingServices services;

    explicit RulesRun(GameMode mode, std::int32_t level = 0) {
        platform::seedRandom(test::kTestSeed);
        state.playServices = &services;
        state.tutorialPage = kTutorialPageCount;
        state.gameMode = mode;
        newGame(state);
        resetWell(state.well);
        state.gameScore = 0;
        state.level = level;
    }
};

/// Points for clearing `rows` mixed rows with one piece at `level`.
int pointsForRows(int rows, std::int32_t level) {
    RulesRun run(0, level);
    for (int k = 0; k < rows; ++k) {
        test::setRows(run.state.well, kLastPlayRow - k, {"|ABABABCDCDCD|"});
    }
    clearFullRows(run.state);
    return run.state.gameScore;
}

/// The first level (rules numbering) at which four rows earn no bonus.
std::int32_t firstLevelWithoutBonus() {
    std::int32_t level = 0;
    while (level < 100 && pointsForRows(4, level) != 4 * pointsForRows(1, level)) {
        ++level;
    }
    return level;
}

/// What clearing the single full row `row` adds to the jackpot.
int potGrowth(std::string_view row) {
    RulesRun run(0);
    test::setRows(run.state.well, kLastPlayRow, {row});
    clearFullRows(run.state);
    return run.state.jackpotPot;
}

/// Points for a run of `length` blocks of one colour in Magic at `level`.
int pointsForRun(int length, std::int32_t level) {
    RulesRun run(2, level);
    std::string row = "|            |";
    for (int c = 1; c <= length; ++c) {
        row[static_cast<std::size_t>(c)] = 'A';
    }
    test::setRows(run.state.well, kLastPlayRow, {row});
    clearMatches(run.state);
    return run.state.gameScore;
}

/// What a special cell did on landing: points, blocks removed (itself
/// included) and cells flashed.
struct Landing {
    int points = 0;
    int removed = 0;
    int flashed = 0;
};

/// Lands the special cell `kind` in the middle of the well, on four rows of
/// mixed colours.
Landing specialCellLanding(char kind, PieceIndex index) {
    RulesRun run(2);
    test::setBottomRows(run.state.well,
                        {"|ABCDABCDABCD|", "|BCDABCDABCDA|", "|CDABCDABCDAB|", "|DABCDABCDABC|"});
    const auto blocks = [&] {
        int n = 0;
        for (int r = 0; r <= kLastPlayRow; ++r) {
            for (int c = 1; c <= 12; ++c) {
                n += run.state.well.at(r, c) != kEmptyCell ? 1 : 0;
            }
        }
        return n;
    };
    const int before = blocks();
    run.state.currentPiece = PieceGrid::fromPicture(std::string(1, kind));
    run.state.currentRotationBox = 2;
    run.state.currentPieceIndex = index;
    run.state.pieceX = 5;
    run.state.pieceY = kLastPlayRow - 4; // resting on the top rubble row
    stampPiece(run.state);
    applySpecialCell(run.state);
    int flashed = 0;
    for (int r = 0; r <= kLastPlayRow; ++r) {
        for (int c = 1; c <= 12; ++c) {
            flashed += run.state.flashGrid.at(r, c) == 1 ? 1 : 0;
        }
    }
    return {run.state.gameScore, before + 1 - blocks(), flashed};
}

/// Rows (or matches in Magic) after which the next piece starts a new
/// level; 0 when no count does.
int countForNewLevel(GameMode mode) {
    for (int count = 1; count <= 100; ++count) {
        RulesRun run(mode);
        (mode == 2 ? run.state.matchesThisLevel : run.state.rowsThisLevel) = count;
        nextPiece(run.state);
        if (run.state.level == 1) {
            return count;
        }
    }
    return 0;
}

/// The speed stage of a piece after `count` rows (matches in Magic).
std::int32_t speedStageAfter(GameMode mode, int count) {
    RulesRun run(mode);
    (mode == 2 ? run.state.matchesThisLevel : run.state.rowsThisLevel) = count;
    setFallSpeed(run.state);
    return run.state.speedStage;
}

/// The first count that raises the speed stage of `mode`.
int countPerSpeedStep(GameMode mode) {
    for (int count = 1; count <= 60; ++count) {
        if (speedStageAfter(mode, count) != 0) {
            return count;
        }
    }
    return 0;
}

/// The highest speed stage any count reaches in `mode`.
std::int32_t topSpeedStage(GameMode mode) {
    std::int32_t top = 0;
    for (int count = 0; count <= 100; ++count) {
        top = std::max(top, speedStageAfter(mode, count));
    }
    return top;
}

/// Minutes on the clock at the start of a game with time limit `choice`.
std::int32_t minutesFor(std::int32_t choice) {
    RulesRun run(0);
    run.state.timeLimit = choice;
    newGame(run.state);
    return run.state.minutesLeft;
}

/// Points of a held drop that fell `rows` rows.
int dropBonus(int rows) {
    RulesRun run(0);
    run.state.dropHeld = 1;
    run.state.dropStartRow = 2;
    run.state.pieceY = 2 + rows;
    addDropBonus(run.state);
    return run.state.gameScore;
}

/// The levels (as players count them) at which the scenery changes.
std::vector<int> sceneryChanges() {
    std::vector<int> levels;
    for (std::int32_t level = 1; level < 30; ++level) {
        if (game_pictures::backgroundStage(level) != game_pictures::backgroundStage(level - 1)) {
            levels.push_back(layout::play::shownLevel(level));
        }
    }
    return levels;
}

/// Pieces a Rising floor waits for while no row is cleared (the one whose
/// spawn lifts it included), plus the pace: the N of "every N minus pace
/// pieces".
int riseBasePlusPace(std::int32_t pace) {
    for (int pieces = 0; pieces <= 20; ++pieces) {
        RulesRun run(4);
        run.state.risePaceChoice = pace;
        test::setBottomRows(run.state.well, {"|A           |"});
        run.state.piecesSinceClear = pieces;
        nextPiece(run.state);
        if (run.state.well.at(kLastPlayRow - 1, 1) == 'A') {
            return pieces + 1 + pace;
        }
    }
    return 0;
}

// ------------------------------------------------------------- the texts

/// The pictures whose words are checked, by name: every instruction page,
/// the tutorial cards and the help cards of the options page.
[[nodiscard]] bool checked(std::string_view name) {
    const auto among = [name](const auto& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    return among(pictures::kInstructionPages) || among(pictures::kTutorialPages) ||
           (name.starts_with('h') && name.find("_en") != std::string_view::npos);
}

/// What a picture says: its lines in drawing order.
struct PictureText {
    std::vector<std::string> lines;
    std::string joined;
};

/// Draws every checked picture with a text log on.
std::map<std::string, PictureText> checkedTexts() {
    assetgen::PictureJobs jobs;
    assetgen::addInstructionPictures(jobs);
    assetgen::addOptionsPictures(jobs);
    std::map<std::string, PictureText> texts;
    for (const assetgen::PictureJob& job : jobs) {
        if (checked(job.name) && texts.count(job.name) == 0) {
            assetgen::TextLog log;
            (void)job.draw();
            texts[job.name] = {log.lines(), log.joined()};
        }
    }
    return texts;
}

/// The figures of `text`: runs of digits, with groups of three after a
/// space ("1 240"). Digits glued to a letter name something ("F11").
std::vector<int> figuresIn(std::string_view text) {
    static const std::regex figure(R"(([A-Za-z]?)(\d+(?: \d{3})*))");
    std::vector<int> figures;
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), figure); it != std::sregex_iterator();
         ++it) {
        if ((*it)[1].length() > 0) {
            continue;
        }
        std::string digits = (*it)[2].str();
        std::erase(digits, ' ');
        figures.push_back(std::stoi(digits));
    }
    return figures;
}

/// Every figure `text` states, line by line, in ascending order.
std::vector<int> statedFigures(const PictureText& text) {
    std::vector<int> stated;
    for (const std::string& line : text.lines) {
        const std::vector<int> figures = figuresIn(line);
        stated.insert(stated.end(), figures.begin(), figures.end());
    }
    std::sort(stated.begin(), stated.end());
    return stated;
}

/// A phrase of a picture and the figures the rules say it must state.
struct Claim {
    std::string picture;
    std::string phrase;
    std::vector<int> figures;
};

std::string page(int index) {
    return std::string(pictures::kInstructionPages[static_cast<std::size_t>(index)]);
}

std::string card(int index) {
    return std::string(pictures::kTutorialPages[static_cast<std::size_t>(index)]);
}

/// Every figure the texts state, with the value the rules give it.
std::vector<Claim> claims() {
    const auto shown = [](std::int32_t level) { return layout::play::shownLevel(level); };
    const int rowPoints = pointsForRows(1, 0);
    const int bonusUnit = pointsForRows(2, 0) - 2 * rowPoints;
    std::vector<Claim> all;
    for (int p = 0; p < title::kInstructionPages; ++p) {
        all.push_back({page(p),
                       "page " + std::to_string(p + 1) + " of 16",
                       {p + 1, title::kInstructionPages}});
    }
    for (int c = 0; c < kTutorialPageCount; ++c) {
        all.push_back(
            {card(c), "step " + std::to_string(c + 1) + " of 4", {c + 1, kTutorialPageCount}});
    }
    for (int m = 0; m < kGameModeCount; ++m) {
        all.push_back({page(8 + m),
                       "Mode " + std::to_string(m + 1) + ": " +
                           std::string(layout::texts::kModeNames[static_cast<std::size_t>(m)]),
                       {m + 1}});
    }
    // Welcome.
    all.push_back({page(0), "after 60 rows the next level", {countForNewLevel(0)}});
    // Scoring, and its table for the first and the third level.
    all.push_back({page(4), "worth 40 points", {rowPoints}});
    all.push_back({page(4), "(rows - 1) x (rows - 1) x 40 x the level", {1, 1, bonusUnit}});
    all.push_back({page(4), "(1 for the first level)", {shown(0)}});
    all.push_back({page(4), "Level 1 Level 3", {shown(0), shown(2)}});
    for (int rows = 1; rows <= 4; ++rows) {
        all.push_back({page(4), std::to_string(rows), {rows}});
        for (const std::int32_t level : {0, 2}) {
            const int points = pointsForRows(rows, level);
            std::string said = std::to_string(points);
            if (points >= 1000) {
                said.insert(said.size() - 3, " ");
            }
            all.push_back({page(4), said, {points}});
        }
    }
    all.push_back({page(4), "earns 1 point for every row", {dropBonus(7) / 7}});
    all.push_back({page(4),
                   "From level 11 on, only the 40 points per row",
                   {shown(firstLevelWithoutBonus()), rowPoints}});
    // Jackpot: the pot of the picture is whole pairs of colours.
    const int pairPoints = potGrowth("|AABBBBBBBBBB|");
    all.push_back({page(5), "000230", {230 / pairPoints * pairPoints}});
    all.push_back({page(5), "10 points for each pair", {pairPoints}});
    all.push_back({page(5), "the pot grows by 30", {potGrowth("|AAABBBCCCDDD|")}});
    // Levels and speed.
    all.push_back({page(6),
                   "60 cleared rows (50 in Rising, 60 matches in Magic",
                   {countForNewLevel(0), countForNewLevel(4), countForNewLevel(2)}});
    all.push_back({page(6),
                   "a step every 10 rows or matches, up to 6",
                   {countPerSpeedStep(0), topSpeedStage(0)}});
    all.push_back({page(6), "In Rising the speed stays at 0", {topSpeedStage(4)}});
    const std::vector<int> changes = sceneryChanges();
    all.push_back({page(6), "changes at levels 2 and 3", changes});
    all.push_back({page(6), "speed steps 0 to 6", {0, topSpeedStage(0)}});
    // Level codes.
    all.push_back({page(7),
                   "level from 2 to 10; beyond level 10 the code stays the one of level 10",
                   {shown(kFirstCodedLevel), shown(kLastCodedLevel), shown(kLastCodedLevel),
                    shown(kLastCodedLevel)}});
    // Magic and Rising.
    all.push_back({page(10), "after 60 matches", {countForNewLevel(2)}});
    all.push_back({page(10),
                   "a run of four scores 30 points x the level number, a run of three 20",
                   {pointsForRun(4, 0), pointsForRun(3, 0)}});
    all.push_back({page(12), "changes every 50 rows", {countForNewLevel(4)}});
    // Special cells.
    all.push_back({page(13), "scores 10", {specialCellLanding('I', kColourCellIndex).points}});
    const Landing bomb = specialCellLanding('H', kBombCellIndex);
    const int side = static_cast<int>(std::lround(std::sqrt(bomb.flashed)));
    all.push_back({page(13), "3 x 3 area", {side, bomb.flashed / side}});
    all.push_back({page(13), "90 points", {bomb.points}});
    const Landing magic = specialCellLanding('J', kMagicCellIndex);
    all.push_back({page(13), "10 points for each", {magic.points / (magic.removed - 1)}});
    // Options.
    all.push_back({page(14), "a time limit of 5 or 10 minutes", {minutesFor(1), minutesFor(2)}});
    // Help cards.
    all.push_back({"hb8_en.png", "in steps of 5", {kVolumeStepPercent}});
    all.push_back({"hb11_en.png", "for 5 or 10 minutes", {minutesFor(1), minutesFor(2)}});
    all.push_back({"hb23_en.png", "1 is shallow, 5 is deep", {1, kLastStepperChoice}});
    int riseBase = riseBasePlusPace(1);
    for (std::int32_t pace = 2; pace <= kLastStepperChoice; ++pace) {
        riseBase = riseBasePlusPace(pace) == riseBase ? riseBase : -1; // no one N fits
    }
    all.push_back({"hb23_en_2.png", "once every 10 minus pace pieces", {riseBase}});
    return all;
}

TEST(StatedNumbersTest, EveryFigureTheTextsStateIsTheRulesOwn) {
    std::string message;
    ASSERT_TRUE(assetgen::loadFonts(PLORIX_CABIN_MEDIUM, PLORIX_CABIN_BOLD, message)) << message;
    const std::map<std::string, PictureText> texts = checkedTexts();
    ASSERT_GT(texts.size(), pictures::kInstructionPages.size() + pictures::kTutorialPages.size())
        << "every page, every card and the help cards are drawn";
    std::map<std::string, std::vector<int>> vouched;
    for (const Claim& claim : claims()) {
        SCOPED_TRACE(claim.picture + ": \"" + claim.phrase + "\"");
        const auto it = texts.find(claim.picture);
        ASSERT_NE(it, texts.end());
        EXPECT_NE(it->second.joined.find(claim.phrase), std::string::npos)
            << "the picture says: " << it->second.joined;
        EXPECT_EQ(figuresIn(claim.phrase), claim.figures) << "the rules give other figures";
        auto& figures = vouched[claim.picture];
        figures.insert(figures.end(), claim.figures.begin(), claim.figures.end());
    }
    for (const auto& [name, text] : texts) {
        std::vector<int> claimed = vouched[name];
        std::sort(claimed.begin(), claimed.end());
        EXPECT_EQ(statedFigures(text), claimed)
            << name << " states figures no rule vouches for, or lost some: " << text.joined;
    }
    assetgen::releaseFonts();
}

// The rules' figures are vouched for in English; a German page or card
// states the same figures, so no translation changes a rule.
TEST(StatedNumbersTest, TheGermanPagesAndCardsStateTheFiguresOfTheEnglish) {
    std::string message;
    ASSERT_TRUE(assetgen::openMessageCatalogues(PLORIX_LOCALE_DIR, message)) << message;
    ASSERT_TRUE(assetgen::loadFonts(PLORIX_CABIN_MEDIUM, PLORIX_CABIN_BOLD, message)) << message;
    assetgen::PictureJobs jobs;
    assetgen::addInstructionPictures(jobs);
    ASSERT_FALSE(jobs.empty());
    for (const assetgen::PictureJob& job : jobs) {
        ASSERT_TRUE(pictures::hasGermanName(job.name)) << job.name;
        const auto said = [&job](layout::Language language) {
            const assetgen::DrawingLanguage drawing(language);
            assetgen::TextLog log;
            (void)job.draw();
            return PictureText{log.lines(), log.joined()};
        };
        const PictureText english = said(layout::Language::English);
        const PictureText german = said(layout::Language::German);
        EXPECT_EQ(statedFigures(german), statedFigures(english))
            << pictures::localised(job.name).german << " says: " << german.joined
            << "\nits English says: " << english.joined;
    }
    assetgen::releaseFonts();
}

// The scoring page's formula holds for every row count and level it shows.
TEST(StatedNumbersTest, TheScoringFormulaIsTheRulesOwn) {
    for (int rows = 1; rows <= 4; ++rows) {
        for (std::int32_t level = 0; level < 10; ++level) {
            EXPECT_EQ(pointsForRows(rows, level),
                      rows * 40 + (rows - 1) * (rows - 1) * 40 * layout::play::shownLevel(level))
                << rows << " rows at level " << level;
        }
    }
}

// A level code starts the game at its level, in an empty well and at the
// first speed, as the level-code page says; past the last coded level the
// code stays that of the last.
TEST(StatedNumbersTest, ALevelCodeStartsItsLevelInAnEmptyWellAtTheFirstSpeed) {
    for (std::int32_t level = kFirstCodedLevel; level <= kLastCodedLevel; ++level) {
        SCOPED_TRACE(level);
        RulesRun run(0);
        run.state.levelCode = levelCodeFor(level);
        run.state.level = 0;
        newGame(run.state);
        EXPECT_EQ(run.state.level, level);
        EXPECT_EQ(run.state.speedStage, 0);
        EXPECT_TRUE(test::rowsEmpty(run.state.well, 4, kLastPlayRow)) << "only the first piece";
        ASSERT_FALSE(run.services.backgrounds.empty());
        EXPECT_EQ(run.services.backgrounds.back().second, level) << "its scenery";
    }
    EXPECT_EQ(levelCodeFor(kLastCodedLevel + 1), levelCodeFor(kLastCodedLevel));
}

} // namespace
} // namespace plorix::testing
