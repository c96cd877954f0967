# The system packages that Orvale needs, by their Debian 12 names, and `require`, which installs the missing ones.

build_packages=(
    clang-19 cmake ninja-build ccache mold pkg-config
    libboost1.81-dev libcli11-dev libfmt-dev libglm-dev nlohmann-json3-dev
    libsdl2-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libimgui-dev
    libfreetype-dev libharfbuzz-dev libfontconfig-dev libicu-dev fonts-noto-core fonts-noto-cjk fonts-noto-mono
    libopenal-dev libavcodec-dev libavformat-dev libswresample-dev libswscale-dev libwebp-dev libpng-dev
    libcurl4-openssl-dev libssl-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev python3
)
test_packages=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 git xvfb xdotool)
art_packages=(blender ffmpeg sox webp python3-numpy python3-pil fonts-noto-cjk)

require() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This system has no Debian packages. Orvale needs its equivalents of:" >&2
        printf '  %s\n' "$@" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
