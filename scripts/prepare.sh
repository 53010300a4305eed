# Sourced by ./play and ./check, from the project's root: installs what is missing and builds a preset.

fail() {
    echo "zanderly: $*" >&2
    exit 1
}

# packages_of GROUP...: the names under those headings of packages.txt.
packages_of() {
    awk -v groups=" $* " '/^\[/ { on = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                          on && /^[a-z]/' scripts/packages.txt
}

# install_packages GROUP...
install_packages() {
    local wanted missing as_root=()
    wanted=$(packages_of "$@")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -e build/release/build.ninja ] ||
            echo "zanderly: this is not Debian; the build needs your system's counterparts of:" $wanted >&2
        return
    fi

    missing=$(comm -23 <(sort <<<"$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort))
    [ -n "$missing" ] || return 0

    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "as root, please run: apt-get install" $missing
        as_root=(sudo)
    fi
    echo "Installing" $missing >&2
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends $missing >&2 ||
        fail "these packages could not be installed:" $missing
}

# build PRESET [TARGET...]: says nothing when there is nothing to do.
build() {
    local preset=$1
    shift
    if [ ! -e "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" --log-level=WARNING >/dev/null || fail "configuring the $preset build failed"
    fi
    [ -e compile_commands.json ] || ln -sf "build/$preset/compile_commands.json" compile_commands.json
    ninja -C "build/$preset" -j "$(nproc)" "$@" |
        sed -u '/^ninja: \(Entering\|no work\)/d; /Re-checking globbed directories/d' >&2
    [ "${PIPESTATUS[0]}" = 0 ] || fail "the $preset build failed"
}
