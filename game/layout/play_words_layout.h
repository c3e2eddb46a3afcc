#pragma once
// The words of the play screen's one-language pictures. The frame pictures
// ("back<T>_1_<S>.png") and the pause and game-over banners are one
// picture for both languages, so they carry no words: the frame keeps its
// plates and panels bare where its words go, and the play screen sets the
// words there from the words sheet ("playwords_en.png"), drawn in each
// language. The data generator letters each cell from these rectangles.

#include "game/layout/layout_rect.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/well_layout.h"

#include <array>
#include <cstdint>

namespace plorix::layout::play_words {

// --- Words of the frame, in the colours of each frame ---------------------------

/// A word of the frame: where the play screen draws it (screen pixels),
/// its cell's size, and the column of its cell in every colour row's band.
/// A cell holds the word alone, on clear ground, except the time label,
/// which is a whole plate as the stone sheets' labels are.
struct FrameWord {
    LayoutPoint at;
    LayoutSize size;
    int columnPx = 0;
};

/// "TIME": the speed row's label while a time limit runs.
inline constexpr FrameWord kTimeLabel{
    play::kSpeedLabelAt, {play::kNarrowLabelPx, stones::kRowBandPx}, 0};
/// The scene's name on the name plate, after the dot the frame carries.
inline constexpr FrameWord kSceneName{
    {play::kNamePlateMiddleX + play::kNamePlateGapPx, play::kNamePlate.top},
    {play::kNamePlate.right - 4 - (play::kNamePlateMiddleX + play::kNamePlateGapPx),
     play::kNamePlate.height()},
    67};
/// "NEXT": the title of the preview box, above its window.
inline constexpr FrameWord kNextTitle{{652, 242}, {89, 26}, 162};
/// "LEVEL CODE": the title of the level code's panel, above its window.
inline constexpr FrameWord kLevelCodeTitle{{12, 538}, {136, 17}, 255};
/// "CLOSE": the caption under the close button. (The pause button's
/// caption says "PAUSE" in both languages and stays in the frame.)
inline constexpr FrameWord kCloseCaption{{730, 65}, {64, 16}, 395};

inline constexpr std::array<FrameWord, 5> kFrameWords{kTimeLabel, kSceneName, kNextTitle,
                                                      kLevelCodeTitle, kCloseCaption};
/// Those the play screen sets right over the frame picture; the time label
/// is the score board's, shown with a time limit only.
inline constexpr std::array<FrameWord, 4> kWordsOverFrame{kSceneName, kNextTitle, kLevelCodeTitle,
                                                          kCloseCaption};

/// Every colour row (stones::colourRow) has a band of the frame's words.
inline constexpr int kBandPx = 28;
[[nodiscard]] constexpr LayoutRect frameWordSource(const FrameWord& word, int row) {
    return rectAt({word.columnPx, kBandPx * row}, word.size);
}
/// The screen area a frame word covers.
[[nodiscard]] constexpr LayoutRect frameWordArea(const FrameWord& word) {
    return rectAt(word.at, word.size);
}

// --- Words of the banners, below the bands ---------------------------------------

/// The banners come in the first theme's look and in the look of the others.
enum class BannerLook : std::int32_t { firstTheme, otherThemes };
[[nodiscard]] constexpr BannerLook bannerLook(std::int32_t theme) {
    return theme == 0 ? BannerLook::firstTheme : BannerLook::otherThemes;
}

inline constexpr int kBannerWordsTopPx = kBandPx * stones::kColourRows;

/// "GAME OVER" and the line under it: a cell as large as the banner
/// (well::kBannerSource), drawn where the banner is.
[[nodiscard]] constexpr LayoutRect gameOverWordsSource(BannerLook look) {
    const int left = (well::kBannerSource.width() + 4) * static_cast<int>(look);
    return rectAt({left, kBannerWordsTopPx}, well::kBannerSource.size());
}

/// The pause banner's line that leads up to the pause key's slot
/// (key_labels::kPauseBannerSlots), in the banner's own pixels; it ends
/// just before the slot.
inline constexpr LayoutRect kPauseLineInBanner{10, 66, 168, 92};
[[nodiscard]] constexpr LayoutRect pauseLineSource(BannerLook look) {
    const int left = 2 * (well::kBannerSource.width() + 4);
    const int top = kBannerWordsTopPx + (kPauseLineInBanner.height() + 4) * static_cast<int>(look);
    return rectAt({left, top}, kPauseLineInBanner.size());
}

/// The smallest sheet that holds every cell.
inline constexpr LayoutSize kSheetSize{pauseLineSource(BannerLook::otherThemes).right,
                                       gameOverWordsSource(BannerLook::otherThemes).bottom};

namespace detail {

/// The cells of a band lie side by side, each clear of the next.
[[nodiscard]] constexpr bool bandCellsApart() {
    for (std::size_t i = 1; i < kFrameWords.size(); ++i) {
        const FrameWord& before = kFrameWords[i - 1];
        if (kFrameWords[i].columnPx < before.columnPx + before.size.width + 2 ||
            kFrameWords[i].size.height > kBandPx - 2) {
            return false;
        }
    }
    return kFrameWords.front().size.height <= kBandPx - 2;
}

} // namespace detail
static_assert(detail::bandCellsApart());

} // namespace plorix::layout::play_words
