# Shared by tools/test, tools/demo and tools/bench: packages, builds, sandboxed Wine prefixes,
# the virtual display and the Wine server. Source it; it defines functions only.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
PACKAGES=(g++-mingw-w64-x86-64 g++-mingw-w64-i686 cmake make googletest wine wine64 xvfb imagemagick)

log() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Installs what is missing; does nothing when everything is there.
ensure_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    [ "$(id -u)" -eq 0 ] || die "missing packages (${missing[*]}); run as root to install them"
    log "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null || die "apt-get update failed"
    apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null || die "apt-get install failed"
}

# build_arch x86_64|i686: configures (once) and builds build/<arch>.
build_arch() {
    local arch=$1 dir="$ROOT/build/$1"
    log "building $arch"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-$arch.cmake" >/dev/null ||
            die "configuring $arch failed"
    fi
    cmake --build "$dir" -j "$(nproc)" >"$dir/build.log" 2>&1 || { tail -n 40 "$dir/build.log" >&2; die "building $arch failed (see $dir/build.log)"; }
}

# Wine's environment for one prefix: no Mono or Gecko questions, no menu entries mirrored into
# the Unix home, no debug noise, and a scratch HOME so that even a fresh prefix links nothing real.
wine_env() {
    export WINEPREFIX=$1
    export WINEARCH=win64
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export HOME="$1.home"
    mkdir -p "$HOME"
}

# A new prefix links the user folders to the Unix home and maps Z: to /. Replace the links with
# real folders and drop Z:, so that nothing a program does there can leave the prefix.
sandbox_prefix() {
    local prefix=$1 link
    for link in "$prefix"/drive_c/users/*/*; do
        if [ -L "$link" ]; then
            rm -f "$link" && mkdir -p "$link"
        fi
    done
    rm -f "$prefix/dosdevices/z:"
    check_sandboxed "$prefix"
}

check_sandboxed() {
    local prefix=$1
    [ ! -e "$prefix/dosdevices/z:" ] && [ ! -L "$prefix/dosdevices/z:" ] || die "$prefix still maps Z:"
    if find "$prefix/drive_c/users" -maxdepth 2 -type l | grep -q .; then
        die "$prefix still links user folders out of the prefix"
    fi
}

# new_template_prefix <dir>: a fresh, sandboxed prefix with the virtual desktop, its server
# stopped so that everything is on disk; clone_prefix copies it for each use.
new_template_prefix() {
    local prefix=$1
    rm -rf "$prefix" "$prefix.home"
    mkdir -p "$prefix"
    wine_env "$prefix"
    start_wineserver
    wine_quiet wineboot -i || die "wineboot failed in $prefix"
    sandbox_prefix "$prefix"
    # A network share inside the prefix, \\localhost\share, for tests of network paths.
    mkdir -p "$prefix/dosdevices/unc/localhost/share"
    use_virtual_desktop
    wineserver -k
    wineserver -w
}

# clone_prefix <template> <dir>: a fresh copy of the template, in use with its own server.
clone_prefix() {
    rm -rf "$2" "$2.home"
    mkdir -p "$(dirname "$2")"
    cp -a "$1" "$2"
    use_prefix "$2"
}

# Every window of the prefix opens in one Wine virtual desktop: windows get caption bars (there
# is no window manager), every process sees every other's windows, and hiding a window does not
# wait two seconds for a window manager that is not there.
use_virtual_desktop() {
    wine_quiet reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
    wine_quiet reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f
}

# A Wine command whose helpers must not hold our output open.
wine_quiet() {
    setsid wine "$@" </dev/null >/dev/null 2>&1
}

# use_prefix <dir>: works in an existing sandboxed prefix; starts its server and services
# detached, so that later Wine processes do not hand them our output pipes.
use_prefix() {
    [ -f "$1/system.reg" ] || die "no Wine prefix at $1 (tools/test makes one)"
    check_sandboxed "$1"
    wine_env "$1"
    start_wineserver
    # A boot that meets a server still starting up fails; on a busy machine that happens.
    local attempt
    for attempt in 1 2 3; do
        wine_quiet wineboot && return 0
        sleep 1
    done
    die "wineboot failed in $1"
}

# Detached from our output: Wine's helpers would otherwise hold ctest's pipes open.
start_wineserver() {
    setsid wineserver -p </dev/null >/dev/null 2>&1 &
    STARTED_SERVERS+=("$WINEPREFIX")
    sleep 0.2
}

# map_drive <letter> <folder>: the folder appears in the prefix as a drive root, as a CD would.
map_drive() {
    ln -sfn "$2" "$WINEPREFIX/dosdevices/$1:"
}

# map_test_drives <build>: the drives that tests rely on in the current prefix: T: is the build
# tree, where test programs find the programs under test; R: an empty folder of the prefix, for
# installing from and into the root of a drive.
map_test_drives() {
    map_drive t "$1"
    mkdir -p "$WINEPREFIX/drive_r"
    map_drive r "$WINEPREFIX/drive_r"
}

# A virtual display on a free number; exports DISPLAY.
start_display() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number
    read -r -t 20 number <"$fifo" || die "Xvfb did not start"
    rm -f "$fifo"
    export DISPLAY=":$number"
}

# kill_prefix_processes <prefix>: whatever still runs of that prefix once its server is gone
# (a console host started at the moment of the kill can outlive it and hold our pipes).
kill_prefix_processes() {
    local environ
    for environ in /proc/[0-9]*/environ; do
        if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "WINEPREFIX=$1"; then
            environ=${environ%/environ}
            kill -9 "${environ#/proc/}" 2>/dev/null || true
        fi
    done
}

STARTED_SERVERS=()
XVFB_PID=
stop_all() {
    local prefix
    for prefix in "${STARTED_SERVERS[@]}"; do
        WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
        WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
        kill_prefix_processes "$prefix"
    done
    STARTED_SERVERS=()
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}

# collect_screens <from> <to>: the window pictures that tests saved as BMP, as PNG.
collect_screens() {
    local bmp
    rm -rf "$2"
    mkdir -p "$2"
    for bmp in "$1"/*.bmp; do
        [ -e "$bmp" ] || continue
        convert "$bmp" "$2/$(basename "${bmp%.bmp}").png" || die "could not convert $bmp"
    done
}
