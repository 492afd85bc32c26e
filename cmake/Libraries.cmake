find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library sdl2 SDL2_image raqm freetype2 openal vorbisfile ogg theoradec sqlite3 uuid libmd libzstd libcurl
        yaml-cpp librsvg-2.0 expat cpp-httplib)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()

if(ZUKI_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()
