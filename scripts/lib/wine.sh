# Sourced by the scripts that run Windows programs.

# What Wine is not to load: its .NET and its HTML engine, which nothing here needs, and its menu builder,
# which would write to the user's desktop.
disabled_dlls=mscoree,mshtml,winemenubuilder.exe

# use_prefix [--with-html] <folder> [<set-up>]
#
# Makes the prefix in the given folder the one that `wine` uses, and creates it the first time. Wine's HTML
# engine stays switched off, since the tests and the benchmark show no help, unless --with-html keeps it for
# the help viewer.
use_prefix() {
    local html=no disabled=$disabled_dlls
    if [[ $1 == --with-html ]]; then
        html=yes disabled=mscoree,winemenubuilder.exe
        shift
    fi
    export WINEPREFIX=$1
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="$disabled="
    if [[ -f $WINEPREFIX/.ready ]]; then
        # A prefix made with the engine off lacks its document classes and its file types, .html among them.
        if [[ $html == yes && ! -f $WINEPREFIX/.html ]]; then
            in_german wine regsvr32 /s mshtml.dll
            touch "$WINEPREFIX/.html"
        fi
        return
    fi

    echo "Creating the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    in_german wineboot -i 2>/dev/null
    # Debian's Wine misses its own fonts otherwise.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    "${2:-true}"
    wineserver -k || true
    wineserver -w
    [[ $html == no ]] || touch "$WINEPREFIX/.html"
    touch "$WINEPREFIX/.ready"
}

# Wine takes its language from LC_ALL, whether or not the system has that locale.
in_german() {
    env LC_ALL=de_DE.UTF-8 "$@" 2> >(grep -v -e 'setlocale: LC_ALL' -e 'wine32' -e 'multiarch' -e 'apt-get' >&2)
}

# Without a window manager, Wine would wait seconds for one at every window.
set_unmanaged() {
    in_german wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
}

# Gives the rest of the script a display and a prefix that nobody else uses, and ends both on exit.
use_private_desktop() {
    local display
    exec {display}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
    xvfb_pid=$!
    export WINEPREFIX=$1
    trap end_private_desktop EXIT
    read -r -u "$display" DISPLAY || die "Xvfb did not start."
    export DISPLAY=:$DISPLAY
    unset WAYLAND_DISPLAY

    use_prefix "$1" set_unmanaged
    wineserver -p
    # Wine's services inherit the output of the first program, and CTest would wait for them to close it.
    in_german wineboot >/dev/null 2>&1
}

end_private_desktop() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}

# use_private_desktops <folder> <count>
#
# Gives the rest of the script <count> desktops below the folder, each a display and a prefix that nobody
# else uses, on which scripts/lib/on-desktop runs each program that CTest starts, and ends them all on exit.
# Exports TVQOR_DESKTOPS for it.
use_private_desktops() {
    local folder=$1 count=$2 desktop display pids=()
    mkdir -p "$folder"
    export TVQOR_DESKTOPS=$folder
    desktop_pids=()
    # Those of an earlier run, which may have made more desktops, name displays that are gone.
    rm -f "$folder"/*/environment
    trap end_private_desktops EXIT
    # The prefixes are made side by side: each takes Wine's first start, a dozen seconds.
    for ((desktop = 0; desktop < count; desktop++)); do
        (use_prefix "$folder/$desktop/prefix" set_unmanaged >/dev/null) &
        pids+=($!)
    done
    for desktop in "${pids[@]}"; do
        wait "$desktop" || die "A prefix could not be made."
    done
    for ((desktop = 0; desktop < count; desktop++)); do
        exec {display}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
        desktop_pids+=($!)
        read -r -u "$display" display || die "Xvfb did not start."
        printf 'export DISPLAY=:%s WINEPREFIX=%q WINEDEBUG=%q WINEDLLOVERRIDES=%q\nunset WAYLAND_DISPLAY\n' \
            "$display" "$folder/$desktop/prefix" "${WINEDEBUG:--all}" "$disabled_dlls=" \
            >"$folder/$desktop/environment"
        (
            source "$folder/$desktop/environment"
            # A server that an earlier run left to this prefix would still draw on that run's display.
            wineserver -k 2>/dev/null || true
            wineserver -w
            wineserver -p || die "Wine's server did not start for $WINEPREFIX."
            # Wine's services inherit the output of the first program, and CTest would wait for them to close it.
            in_german wineboot >/dev/null 2>&1 || die "Wine did not start in $WINEPREFIX."
        )
    done
}

end_private_desktops() {
    local environment
    for environment in "$TVQOR_DESKTOPS"/*/environment; do
        [[ -f $environment ]] || continue
        (
            source "$environment"
            wineserver -k 2>/dev/null || true
            wineserver -w 2>/dev/null || true
        )
    done
    kill "${desktop_pids[@]}" 2>/dev/null || true
    wait "${desktop_pids[@]}" 2>/dev/null || true
}
