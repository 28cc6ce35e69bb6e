#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# List labels for 30,000 contacts, side by side with the program before the labels were fitted
# per label (the parent of the commit that brought printing/BlockFit.cpp): the same benchmark
# (bench_sheet_jobs, BM_ListLabelsUsOnly and BM_ListLabelsMixedCountries) built from that
# commit in a worktree of its own, with ccache, and from this checkout. Prints both times and
# their ratio (target: within 1.2).
#
#   bench/list_labels_vs_before.sh [RUNS]      default: 3 runs each, the best kept
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
first=$(git -C "$here" log --diff-filter=A --format=%H -- src/printing/BlockFit.cpp | tail -1)
before=${BEFORE_DIR:-${TMPDIR:-/tmp}/zentrova-before}
if [ ! -d "$before" ]; then
  git -C "$here" worktree add --detach "$before" "$first^" >/dev/null
fi
for dir in "$before" "$here"; do
  (cd "$dir" && tools/configure build && . tools/build-env && cmake --build build -j2 --target bench_sheet_jobs >/dev/null)
done
best() {  # best wall time in ms of benchmark $2 of program $1
  for _ in $(seq "$runs"); do
    QT_QPA_PLATFORM=offscreen "$1" --benchmark_filter="$2/" 2>/dev/null | awk '/^BM_/ {print $2}'
  done | sort -n | head -1
}
for bm in BM_ListLabelsUsOnly BM_ListLabelsMixedCountries; do
  old=$(best "$before/build/bench/bench_sheet_jobs" "$bm")
  new=$(best "$here/build/bench/bench_sheet_jobs" "$bm")
  echo "$bm/30000: before ${old} ms, now ${new} ms, ratio $(python3 -c "print(f'{$new/$old:.2f}')")"
done
