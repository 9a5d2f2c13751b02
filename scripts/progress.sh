# Sourced by the build scripts. brxtree_build_progress NAME reads a Ninja
# build's output and prints a line at every tenth of its steps, with every
# other line (warnings, errors, a command that failed) as it comes.
brxtree_build_progress() {
    awk -v name="$1" '
        /^\[[0-9]+\/[0-9]+\] / {
            split(substr($1, 2, length($1) - 2), step, "/")
            done = step[1] + 0; total = step[2] + 0
            percent = total ? int(done * 100 / total) : 100
            if (percent >= next_percent || done == total) {
                printf "   %s: %3d%% (%d of %d steps)\n", name, percent, done, total
                fflush()
                next_percent = percent - percent % 10 + 10
            }
            next
        }
        /^ninja: no work to do/ { printf "   %s: up to date\n", name; fflush(); next }
        { print; fflush() }'
}
