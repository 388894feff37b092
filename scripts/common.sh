# Shared by the scripts in this folder: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [EXTRA...]: the packages of packages.txt, and any others named.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted <"$root/scripts/packages.txt"
    command -v node >/dev/null || wanted+=(nodejs)
    command -v npm >/dev/null || wanted+=(npm)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: assuming that the equivalents of scripts/packages.txt are installed."
        return
    fi
    for package in "${wanted[@]}" "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing these packages first: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}

set_sanitizer_options() {
    # GCC's runtime, up to version 13, can take a wrong start and size for a thread-local block allocated at run time
    # when it watches __tls_get_addr; the leak checker's tracer then reads past mapped memory at exit and the run fails
    # after its tests have passed. Without that watch the blocks are still scanned, as memory the thread points to.
    export LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0:intercept_tls_get_addr=0"
    export UBSAN_OPTIONS=print_stacktrace=1
    # The GL driver's shader cache runs a thread that ends only at exit, where the leak checker's tracer can trip over
    # it. ctest sets this for every test; scripts/monkey runs the test binary outside ctest.
    export MESA_SHADER_CACHE_DISABLE=true
}
