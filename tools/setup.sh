# shellcheck shell=bash
# What ./run, ./test and .ci/run share. They read it from the project's root.

source tools/packages.sh

fail() {
    echo "$*" >&2
    exit 1
}

# Installs those of the given packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt-get. Make sure it has the like of these Debian packages: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}" >&2
    else
        command -v sudo >/dev/null || fail "Ask an administrator to run: apt-get install ${missing[*]}"
        echo "Installing through sudo, which may ask for your password: ${missing[*]}" >&2
        as_root=(sudo)
    fi
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    "${apt[@]}" update >&2 || echo "The package lists could not be refreshed; trying those at hand." >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# One job a core, as far as memory allows. CMAKE_BUILD_PARALLEL_LEVEL overrides it.
job_count() {
    local bytes_per_job=$((1200 * 1024 * 1024)) bytes limit jobs
    bytes=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) * 1024))
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then
        bytes=$limit
    fi
    jobs=$((bytes / bytes_per_job))
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((jobs < 1 ? 1 : jobs < $(nproc) ? jobs : $(nproc)))}"
}

# build PRESET [TARGET]
build() {
    local report
    report=$(cmake --preset "$1" 2>&1) || fail "$report"
    cmake --build --preset "$1" --parallel "$(job_count)" --target "${2:-all}" >&2
}

# Runs the command on a virtual display of its own, as large as the largest screen that the app is tried on.
on_own_display() {
    # Without -noreset the server restarts whenever its last client leaves, and turns the next one away.
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args='-screen 0 2560x1600x24 -noreset' \
        "$@"
}
