# Every outside library the project links, found once for all layers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
# Optional: the engine asks the X server for the real window size.
pkg_check_modules(X11 IMPORTED_TARGET x11)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET
  libavformat libavcodec libavutil libswscale libswresample)
find_package(yaml-cpp REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(Threads REQUIRED)

if(PLORIX_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PLORIX_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
