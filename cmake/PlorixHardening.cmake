# The release build is hardened as Debian builds its packages: checked
# buffer functions, stack guards, a read-only table of relocations bound at
# start and a position-independent program. The sanitizer and fuzzing
# builds bring their own checks and are left as they are.
include(CheckPIESupported)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT PLORIX_SANITIZE AND NOT PLORIX_FUZZ)
  check_pie_supported(LANGUAGES C CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
  add_link_options(-Wl,-z,relro,-z,now)
endif()
