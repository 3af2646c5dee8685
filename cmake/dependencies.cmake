find_package(Qt6 6.4 REQUIRED COMPONENTS Gui OpenGL Svg Network Sensors Bluetooth DBus)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)

# The app builds without these; the tests and the benchmark are then left out.
find_package(GTest CONFIG QUIET)
find_package(benchmark QUIET)
