#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the recipes of docs/counting.md for spreading a count for real on this machine: the GNU
# parallel recipe with this machine as its only host, and the Slurm array job on a one-node cluster that
# this script starts on localhost (munged, slurmctld, slurmd, every file in a scratch folder),
# submitted twice: the second time every part ends at once from its complete checkpoint. Each
# sum must equal the same count in one piece. Then the tour count spread over processes by
# OpenMPI (acht-damen-tours-mpi): with mpirun and a host file naming this machine, and as a
# Slurm batch job on that cluster, two processes each; each count must equal that of
# acht-damen-cli tours in one process. The recipes are taken from docs/counting.md as
# they stand: each fenced block after a line "<!-- recipe: NAME -->", saved as NAME.
# Needs root (the cluster's daemons run as root). Stops the daemons and removes the scratch
# folder on every exit. Usage: scripts/check-distributed.sh [build-dir] (builds build/ when
# none is given).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ $# -ge 1 ]; then
    build=$(cd "$1" && pwd)
else
    scripts/build.sh
    build=$root/build
fi
[ -x "$build/cli/acht-damen-cli" ] || { echo "FAILED: no $build/cli/acht-damen-cli" >&2; exit 1; }
[ -x "$build/spread/acht-damen-tours-mpi" ] ||
    { echo "FAILED: no $build/spread/acht-damen-tours-mpi (built where OpenMPI is installed)" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "FAILED: the Slurm cluster's daemons need root" >&2; exit 1; }
for tool in parallel munged mungekey slurmctld slurmd sbatch sinfo squeue scancel mpirun; do
    command -v "$tool" >/dev/null ||
        { echo "FAILED: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# The count every recipe makes, small enough for seconds.
N=15
M=8
# The tours that the MPI recipes count: about a second.
TOURS="7 6"

started=$(date +%s)
work=$(mktemp -d /tmp/check-distributed.XXXXXX)
chmod 755 "$work" # munged checks that no one else may write where its socket lives
export PATH="$build/cli:$build/spread:$PATH"
# mpirun refuses to start processes as root unless told that this is meant; the daemons need root.
export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1
export PARALLEL_HOME="$work/parallel-home" # GNU parallel's own files, instead of ~/.parallel
export SLURM_CONF="$work/slurm/slurm.conf"
passed=0
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
step() {
    echo "== $* ($(($(date +%s) - started)) s)"
}

# Stops a daemon by its pid file: TERM, then KILL after ten seconds.
stopDaemon() {
    local pidFile=$1 pid
    [ -f "$pidFile" ] || return 0
    pid=$(cat "$pidFile")
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

# A recipe that is running: it runs in the background, so that a signal reaches the cleanup at
# once, and under timeout, which passes a signal on to everything the recipe started.
child=
runRecipe() { # folder, script, output file, then the variables to set
    local folder=$1 script=$2 output=$3 status=0
    shift 3
    (cd "$folder" && exec env "$@" timeout 600 bash -e -o pipefail "$script" >"$output") &
    child=$!
    wait "$child" || status=$?
    child=
    return "$status"
}

cleanup() {
    local status=$?
    set +e
    if [ -n "$child" ]; then
        kill -TERM "$child" 2>/dev/null
        wait "$child" 2>/dev/null
    fi
    if [ -f "$work/slurm/slurmctld.pid" ]; then
        # Jobs first, so that no job step outlives its slurmd.
        scancel --quiet --full "--user=$(id -un)" 2>/dev/null
        for _ in $(seq 100); do
            [ -z "$(squeue -h 2>/dev/null)" ] && break
            sleep 0.1
        done
    fi
    stopDaemon "$work/slurm/slurmd.pid"
    stopDaemon "$work/slurm/slurmctld.pid"
    stopDaemon "$work/munge/munged.pid"
    if [ "$status" -ne 0 ] || [ "$failures" -ne 0 ]; then
        for log in "$work"/slurm/*.log "$work"/munge/*.log "$work"/slurm/run/part-*.err \
            "$work"/slurm/tours/tours.err; do
            [ -s "$log" ] || continue
            echo "-- last lines of ${log#"$work"/}" >&2
            tail -n 15 "$log" >&2
        done
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Saves the block of docs/counting.md called name into folder/name.
recipe() {
    local name=$1 folder=$2
    awk -v marker="<!-- recipe: $name -->" '
        $0 == marker { found = 1; next }
        found == 1 && /^```/ { found = 2; next }
        found == 2 && /^```/ { exit }
        found == 2 { print }
    ' docs/counting.md >"$folder/$name"
    [ -s "$folder/$name" ] || { echo "FAILED: no recipe $name in docs/counting.md" >&2; exit 1; }
}

# The totals in a count's or a sum's text output (sbatch adds a line of its own).
totals() {
    grep -E '^(Belegungen|Wesentlich verschiedene): ' "$1"
}

step "count $N in one piece"
acht-damen-cli count "$N" >"$work/whole.txt"
totals "$work/whole.txt"

# Compares the sum in file with the count in one piece (in whole, by default count N's).
compareSum() {
    local what=$1 file=$2 whole=${3:-$work/whole.txt}
    if [ "$(totals "$file")" = "$(totals "$whole")" ]; then
        echo "$what: the same totals"
        passed=$((passed + 1))
    else
        fail "$what: $(totals "$file" | tr '\n' ' ')instead of $(totals "$whole" | tr '\n' ' ')"
    fi
}

step "GNU parallel: parallel.sh, $M parts of count $N on this machine"
mkdir -p "$work/parallel" "$PARALLEL_HOME"
recipe parallel.sh "$work/parallel"
if runRecipe "$work/parallel" parallel.sh sum.txt N=$N M=$M HOSTS=1/:; then
    cat "$work/parallel/sum.txt"
    compareSum "GNU parallel" "$work/parallel/sum.txt"
else
    fail "GNU parallel: parallel.sh ended with status $?"
fi

# The count of a tours --json result.
tourCount() {
    sed -n 's/.*"count":\([0-9]*\).*/\1/p' "$1"
}

step "tours $TOURS in one process"
# shellcheck disable=SC2086 # the board and its options, as the recipes take them
acht-damen-cli tours $TOURS --json >"$work/tours.json"
cat "$work/tours.json"
compareTours() {
    local what=$1 file=$2
    if [ -n "$(tourCount "$file")" ] && [ "$(tourCount "$file")" = "$(tourCount "$work/tours.json")" ]; then
        echo "$what: the same count of tours"
        passed=$((passed + 1))
    else
        fail "$what: '$(cat "$file" 2>/dev/null)' instead of the count $(tourCount "$work/tours.json")"
    fi
}

step "OpenMPI: tours-hosts.sh, tours $TOURS on two processes of the host file's one machine"
mkdir -p "$work/mpi"
recipe tours-hosts.sh "$work/mpi"
echo "localhost slots=2" >"$work/mpi/hosts"
if runRecipe "$work/mpi" tours-hosts.sh out.txt "TOURS=$TOURS" HOSTFILE=hosts P=2 PER_HOST=2 \
    THREADS=1; then
    compareTours "OpenMPI with a host file" "$work/mpi/tours.json"
else
    fail "OpenMPI: tours-hosts.sh ended with status $?"
fi

step "Slurm: a one-node cluster on localhost"
mkdir -p "$work/munge" "$work/slurm/state" "$work/slurm/spool" "$work/slurm/run"
mungekey --create --keyfile="$work/munge/munge.key"
chmod 600 "$work/munge/munge.key"
munged --force --key-file="$work/munge/munge.key" --socket="$work/munge/socket" \
    --pid-file="$work/munge/munged.pid" --log-file="$work/munge/munged.log" \
    --seed-file="$work/munge/munged.seed"
host=$(hostname -s)
cat >"$SLURM_CONF" <<EOF
ClusterName=check
SlurmctldHost=$host(127.0.0.1)
SlurmUser=root
AuthType=auth/munge
AuthInfo=socket=$work/munge/socket
CredType=cred/munge
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
MpiDefault=none
ReturnToService=2
# Finished jobs' records are kept 8 s instead of the usual 300: sbatch --wait, which polls at
# most a third of that apart, then asks every two seconds instead of backing off to half a minute.
MinJobAge=8
StateSaveLocation=$work/slurm/state
SlurmdSpoolDir=$work/slurm/spool
SlurmctldPidFile=$work/slurm/slurmctld.pid
SlurmdPidFile=$work/slurm/slurmd.pid
SlurmctldLogFile=$work/slurm/slurmctld.log
SlurmdLogFile=$work/slurm/slurmd.log
NodeName=$host NodeAddr=127.0.0.1 CPUs=2 State=UNKNOWN
PartitionName=check Nodes=ALL Default=YES MaxTime=INFINITE State=UP
EOF
slurmctld
slurmd
for _ in $(seq 300); do
    [ "$(sinfo -h -o %T 2>/dev/null)" = idle ] && break
    sleep 0.1
done
[ "$(sinfo -h -o %T 2>/dev/null)" = idle ] || { echo "FAILED: the Slurm node did not come up" >&2; exit 1; }
sinfo

recipe count.sh "$work/slurm/run"
recipe submit.sh "$work/slurm/run"
for round in first second; do
    step "Slurm: submit.sh with count.sh, $M parts of count $N, the $round time"
    if runRecipe "$work/slurm/run" submit.sh "sum-$round.txt" N=$N M=$M CPUS=1; then
        cat "$work/slurm/run/sum-$round.txt"
        compareSum "Slurm, $round submission" "$work/slurm/run/sum-$round.txt"
    else
        fail "Slurm: submit.sh ended with status $? the $round time"
    fi
done
# Every part left its checkpoint complete: all tasks of the part counted.
for k in $(seq "$M"); do
    checkpoint=$work/slurm/run/part-$k.checkpoint
    tasks=$(sed -n 's/^ *"tasks": \([0-9]*\),*$/\1/p' "$checkpoint" 2>/dev/null)
    counted=$(sed -n 's/^ *"counted": \([0-9]*\),*$/\1/p' "$checkpoint" 2>/dev/null)
    if [ -z "$tasks" ] || [ -z "$counted" ]; then
        fail "Slurm: part $k left no checkpoint"
    elif [ "$counted" -ne $((tasks / M + (k <= tasks % M ? 1 : 0))) ]; then
        fail "Slurm: the checkpoint of part $k holds $counted counted tasks of the part's $tasks"
    fi
done

# A count by halves in the fewest parts that fit a small budget, each array task counting a run
# of them.
step "Slurm: submit-parts.sh with count-parts.sh, count 17 in the parts that fit 19 MB"
mkdir -p "$work/slurm/large"
recipe count-parts.sh "$work/slurm/large"
recipe submit-parts.sh "$work/slurm/large"
acht-damen-cli count 17 >"$work/whole-17.txt"
if runRecipe "$work/slurm/large" submit-parts.sh sum.txt N=17 MEMORY=19M A=2; then
    cat "$work/slurm/large/sum.txt"
    compareSum "Slurm, parts within a budget" "$work/slurm/large/sum.txt" "$work/whole-17.txt"
    parts=$(find "$work/slurm/large/parts" -name 'part-*.json' | wc -l)
    [ "$parts" -eq 9 ] || fail "Slurm: $parts parts of count 17 within 19 MB instead of 9"
else
    fail "Slurm: submit-parts.sh ended with status $? "
fi

step "Slurm: tours-submit.sh with tours-mpi.sh, tours $TOURS on two processes of one node"
mkdir -p "$work/slurm/tours"
recipe tours-mpi.sh "$work/slurm/tours"
recipe tours-submit.sh "$work/slurm/tours"
if runRecipe "$work/slurm/tours" tours-submit.sh out.txt "TOURS=$TOURS" NODES=1 TASKS=2 CPUS=1; then
    compareTours "Slurm, an OpenMPI job" "$work/slurm/tours/tours.json"
else
    fail "Slurm: tours-submit.sh ended with status $?"
fi

echo "check-distributed: $(($(date +%s) - started)) s"
echo "check-distributed: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
