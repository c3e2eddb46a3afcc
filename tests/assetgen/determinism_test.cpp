// The generator draws the same bytes every time: pictures drawn again in
// this process equal each other and the ones the build packed.

#include "generated_data.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/text.h"

#include <set>

namespace plorix::testing {
namespace {

using assetgen::PictureJob;

class GeneratorDeterminismTest : public GeneratedDataTest {
protected:
    // Runs once before the first test of the suite, because the pictures drawn below may hold text
    // and need the fonts. A failed load reports the loader's message.
    static void SetUpTestSuite() {
        std::string message;
        ASSERT_TRUE(assetgen::loadFonts(PLORIX_CABIN_MEDIUM, PLORIX_CABIN_BOLD, message))
            << message;
    }
    static void TearDownTestSuite() { assetgen::releaseFonts(); }
};

TEST_F(GeneratorDeterminismTest, PicturesDrawnAgainMatchThePackedOnes) {
    // A sample of the jobs, compared by file name without the folder.
    const std::set<std::string> chosen{"font2.png",     "steine3_e.png", "back2_1_1.png",
                                       "tiles1_en.png", "anlei6_en.png", "set1.png"};
    std::size_t checked = 0;
    for (const PictureJob& job : assetgen::allPictureJobs()) {
        if (chosen.count(job.name) == 0) {
            continue;
        }
        // Drawing twice in one process reveals any state that the first run leaves behind for the
        // second.
        const assetgen::Bytes once = job.draw().encodePng();
        const assetgen::Bytes twice = job.draw().encodePng();
        // Two failed encodings would both be empty and compare equal, so that case is ruled out
        // first.
        ASSERT_FALSE(once.empty()) << job.name;
        EXPECT_EQ(once, twice) << job.name;
        EXPECT_EQ(once, data().entry("textures/" + job.name)) << job.name;
        ++checked;
    }
    // Catches a chosen name that no longer has a job: with six chosen and five found, the loop
    // alone would still pass.
    EXPECT_EQ(checked, chosen.size());
}

TEST_F(GeneratorDeterminismTest, EveryJobHasItsOwnLowerCaseName) {
    std::set<std::string> names;
    for (const PictureJob& job : assetgen::allPictureJobs()) {
        EXPECT_TRUE(names.insert(job.name).second) << job.name << " twice";
        EXPECT_EQ(job.name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos)
            << job.name;
    }
}

} // namespace
} // namespace plorix::testing
