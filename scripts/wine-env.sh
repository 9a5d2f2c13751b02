# Sourced by the build and test scripts: a project-local Wine prefix with
# the null display driver and the version overrides of the test programs
# that run as Windows 98 or Win32s. Created once; fast afterwards.
BRXTREE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${BRXTREE_WINEPREFIX:-$BRXTREE_ROOT/build/wineprefix}"
export WINEDEBUG=-all
# No Mono or Gecko installers at prefix creation.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Programs that see another Windows version: name=version.
BRXTREE_VERSION_OVERRIDES="items_win98_tests.exe=win98 input_win98_tests.exe=win98 library_win98_tests.exe=win98 library_win31_tests.exe=win31"

# The DPI of the prefix (HKCU\Control Panel\Desktop\LogPixels), set for
# one program by scripts/run-at-dpi.sh. The value it replaced is kept in a
# file of the prefix until it is restored, also after a run that was cut
# short.
BRXTREE_DPI_KEY='HKCU\Control Panel\Desktop'
brxtree_set_dpi() {
    local saved="$WINEPREFIX/.brxtree-dpi-saved"
    local previous
    previous="$( (wine reg query "$BRXTREE_DPI_KEY" /v LogPixels 2>/dev/null || true) | tr -d '\r' |
                awk '$1 == "LogPixels" { print $3 }')"
    echo "${previous:-none}" > "$saved"
    wine reg add "$BRXTREE_DPI_KEY" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || true
}

brxtree_restore_dpi() {
    local saved="$WINEPREFIX/.brxtree-dpi-saved"
    [ -f "$saved" ] || return 0
    local previous
    previous="$(cat "$saved")"
    if [ "$previous" = none ]; then
        wine reg delete "$BRXTREE_DPI_KEY" /v LogPixels /f >/dev/null 2>&1 || true
    else
        wine reg add "$BRXTREE_DPI_KEY" /v LogPixels /t REG_DWORD /d "$((previous))" /f >/dev/null 2>&1 || true
    fi
    rm -f "$saved"
}

brxtree_prepare_prefix() {
    brxtree_restore_dpi
    local stamp="$WINEPREFIX/.brxtree-prefix"
    local wanted="null-driver;$BRXTREE_VERSION_OVERRIDES"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
        return 0
    fi
    mkdir -p "$WINEPREFIX"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot -i >/dev/null 2>&1
    fi
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    local entry
    for entry in $BRXTREE_VERSION_OVERRIDES; do
        wine reg add "HKCU\\Software\\Wine\\AppDefaults\\${entry%%=*}" /v Version /d "${entry#*=}" /f >/dev/null 2>&1
    done
    wineserver -w
    echo "$wanted" > "$stamp"
}

# Starts a persistent wineserver and Wine's own services in it, detached
# from the caller's output: the test runner waits for every process that
# holds its output pipe, and the services stay alive with the server.
brxtree_start_wineserver() {
    # A server that is already running for this prefix serves as well.
    wineserver -p 2>/dev/null || true
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

brxtree_stop_wineserver() {
    wineserver -k >/dev/null 2>&1 || true
}
