#!/usr/bin/env bash
# Random presses over many seeds and kinds of save, against the sanitizer
# build, several seeds at once. Build that first:
#   cmake --preset asan && cmake --build --preset asan -j3 --target vellmark-dev vm_content
# Called as
#   scripts/monkey-sweep.sh [-j jobs] [-o logdir] [-b builddir] STEPS KIND:FIRST-LAST...
# for example
#   scripts/monkey-sweep.sh 5000 new:1-10 kept:11-20 truncated:21-25 \
#     bad_json:26-30 wrong_types:31-35 missing:36-40
# Kinds are those of tests/journeys/monkey/Run.cmake: new, kept (a save
# from the middle of the campaign), truncated, bad_json, wrong_types and
# missing. The build is build-asan unless -b names another. Each seed's
# log is kept in logdir (the build's monkey/ by default), with the script
# of steps to replay a failed one. One line per seed, then a total; the
# exit status is non-zero when any seed failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan
jobs=4
logs=
while getopts "j:o:b:" opt; do
  case $opt in
  j) jobs=$OPTARG ;;
  o) logs=$OPTARG ;;
  b) build=$(cd "$OPTARG" && pwd) ;;
  *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
logs=${logs:-$build/monkey}
if [ $# -lt 2 ]; then
  sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
steps=$1
shift
dev=$build/vellmark-dev
[ -x "$dev" ] || { echo "monkey-sweep: no $dev: build the asan preset first" >&2; exit 2; }
[ -d "$build/content" ] || { echo "monkey-sweep: no $build/content: build vm_content too" >&2; exit 2; }
mkdir -p "$logs"
logs=$(cd "$logs" && pwd)

runs=()
for arg in "$@"; do
  kind=${arg%%:*}
  range=${arg#*:}
  first=${range%-*}
  last=${range#*-}
  case $kind in new | kept | truncated | bad_json | wrong_types | missing) ;;
  *) echo "monkey-sweep: no kind of save '$kind'" >&2; exit 2 ;;
  esac
  [[ $first =~ ^[0-9]+$ && $last =~ ^[0-9]+$ && $first -le $last ]] ||
    { echo "monkey-sweep: '$range' is not a range of seeds such as 1-10" >&2; exit 2; }
  for ((seed = first; seed <= last; seed++)); do runs+=("$kind $seed"); done
done

export VELLMARK_CONTENT=$build/content
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1

# One seed: its log, then its summary line.
one() {
  local kind=$1 seed=$2 work=$logs/$1-$2 log=$logs/$1-$2.log start status=0
  start=$(date +%s)
  rm -rf "$work"
  mkdir -p "$work"
  cmake -DDEV="$dev" -DSAVE="$root/tests/journeys/road/save_chapter2_last" -DKIND="$kind" -DSTEPS="$steps" \
    -DSEEDS="$seed" -DWORK="$work" -P "$root/tests/journeys/monkey/Run.cmake" >"$log" 2>&1 || status=$?
  local took=$(($(date +%s) - start))
  if [ $status -eq 0 ]; then
    printf 'ok    %-11s seed %3d  %ss\n' "$kind" "$seed" "$took"
  else
    local why
    why=$(grep -m1 -E '^monkey: seed|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error' "$log" || true)
    printf 'FAIL  %-11s seed %3d  %ss  %s (%s)\n' "$kind" "$seed" "$took" "${why:-see the log}" "$log"
  fi
}
export -f one
export logs steps dev root

start=$(date +%s)
printf '%s\n' "${runs[@]}" | nice xargs -P "$jobs" -L 1 bash -c 'one $0 $1' | tee "$logs/summary.txt"
passed=$(grep -c '^ok' "$logs/summary.txt" || true)
failed=$(grep -c '^FAIL' "$logs/summary.txt" || true)
echo "monkey-sweep: $passed of ${#runs[@]} seeds passed, $((passed * steps)) steps without a fault," \
  "$(($(date +%s) - start))s" | tee -a "$logs/summary.txt"
[ "$failed" -eq 0 ]
