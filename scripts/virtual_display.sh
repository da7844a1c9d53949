# Sourced by the scripts that start Zenitor on a virtual X display.
#
# start_virtual_display: starts Xvfb (1280x800, 24 bits) on a display number no other X server
# holds, chosen by Xvfb itself, and returns once it accepts clients; sets DISPLAY and
# virtual_display_pid. A number picked by chance could belong to a server still ending, whose
# death would then end the program under test as well.
start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    virtual_display_pid=$!
    for _ in $(seq 200); do
        [[ -s "$number_file" ]] && break
        if ! kill -0 "$virtual_display_pid" 2>/dev/null; then
            rm -f "$number_file"
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.05
    done
    [[ -s "$number_file" ]] || { rm -f "$number_file"; echo "Xvfb gave no display" >&2; return 1; }
    export DISPLAY=":$(head -n 1 "$number_file")"
    rm -f "$number_file"
}

# stop_virtual_display: ends that Xvfb and waits until it is gone, so that a server started
# next cannot take its display number while it still cleans up (and removes the new server's
# socket with its own).
stop_virtual_display() {
    if [[ -n "${virtual_display_pid:-}" ]]; then
        kill "$virtual_display_pid" 2>/dev/null || true
        wait "$virtual_display_pid" 2>/dev/null || true
        virtual_display_pid=""
    fi
}
