#pragma once
// The sound effects, music and intro film that plorix-audiogen made for
// the tests at build time, packed by this process into a private
// "data.gob" with its index, as the game's archive holds them.

#include <filesystem>
#include <string>

namespace plorix::testing {

class GeneratedAudio {
public:
    /// Packed on first use; later calls return the same.
    static const GeneratedAudio& instance();

    /// The files were there and packed; otherwise `message` says why not.
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] const std::string& message() const { return message_; }

    /// The generator's output folder ("sounds/", "musik/").
    [[nodiscard]] const std::filesystem::path& tree() const { return tree_; }
    [[nodiscard]] std::string archivePath() const { return (packed_ / "data.gob").string(); }
    [[nodiscard]] std::string indexPath() const { return (packed_ / "assets.aif").string(); }
    [[nodiscard]] std::string filmPath() const { return film_.string(); }

    GeneratedAudio(const GeneratedAudio&) = delete;
    GeneratedAudio& operator=(const GeneratedAudio&) = delete;

private:
    GeneratedAudio();
    ~GeneratedAudio();

    bool ok_ = false;
    std::string message_;
    std::filesystem::path tree_;
    std::filesystem::path film_;
    std::filesystem::path packed_;
};

} // namespace plorix::testing
