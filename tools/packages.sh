# shellcheck shell=bash disable=SC2034
# Every Debian 12 package that the project needs, by what needs it.

app_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    qt6-base-dev libqt6opengl6-dev qt6-svg-dev qt6-connectivity-dev qt6-sensors-dev qt6-qpa-plugins
    libgl-dev libgles-dev libegl1 libgl1-mesa-dri
    libbox2d-dev libbullet-dev libglm-dev libopenal-dev libsndfile1-dev
    libsqlite3-dev nlohmann-json3-dev libfmt-dev libsodium-dev
    fonts-inter fonts-noto-cjk xdg-utils
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-droid-fallback fonts-nanum
    python3 python3-numpy sox libsox-fmt-base flite espeak-ng
)

test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev sqlite3
    xvfb xauth xdotool dbus python3-dbus python3-gi desktop-file-utils
    qpdf poppler-utils locales
)

server_packages=(postgresql openssl)

node_packages=(nodejs npm)

fuzz_packages=(clang libclang-rt-14-dev)

format_packages=(clang-format)

tidy_packages=(clang-tidy clang)
