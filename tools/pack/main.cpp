// plorix-pack SOURCE_DIR OUT_DIR
//
// Packs every file below SOURCE_DIR into OUT_DIR/data.gob and lists its
// folders and files in OUT_DIR/assets.aif. Exit code 0 on success, 1 when
// packing fails, 2 on wrong arguments.
#include "engine/assets/archive_writer.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: plorix-pack SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    const VoZerada::ZuPackResult result = VoZerada::packFolder(argv[1], argv[2]);
    if (!result.ok) {
        std::fprintf(stderr, "plorix-pack: %s\n", result.message.c_str());
        return 1;
    }
    std::printf("plorix-pack: %zu files, %llu bytes in %s/data.gob\n", result.entryCount,
                static_cast<unsigned long long>(result.archiveBytes), argv[2]);
    return 0;
}
