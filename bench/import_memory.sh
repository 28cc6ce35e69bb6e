#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The import's memory: peak resident size of
#   zentrova import Target.DAT FILE
# for a vCard file and a CSV of the same contacts (as a phone and an address book export
# them), the target already holding as many contacts so the duplicate test has its index.
# Each line shows the wall time beside the time to read the same bytes (cat), and the peak
# beside that of importing a 100-contact file of the same shape, so what grows with the
# input stands out.
#
#   bench/import_memory.sh [COUNT...]      default: 100000
#
# ZENTROVA names the program (default: build/zentrova beside this script). Not run by CI.
. "$(dirname "$0")/script_setup.sh"
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(100000)

# COUNT contacts three ways: records on file, new contacts as vCards and as a CSV, one in ten
# of them on file already.
make_files() {
  python3 - "$1" "$work" <<'PY'
import sys
count, work = int(sys.argv[1]), sys.argv[2]
widths = [11, 1, 16, 30, 15, 16, 2, 10, 19, 15, 15, 13, 50, 8, 80, 80]
with open(work + "/OnFile.DAT", "wb") as d:
    for i in range(1, count + 1):
        f = ["Kept%d" % i, "", "Family%d" % (i % 4000), "%d Main Street" % i, "", "Springfield", "IL", "62701",
             "", "", "", "", "kept%d@example.com" % i, "19800410", "", ""]
        d.write(("".join(v[:w].ljust(w) + "|" for v, w in zip(f, widths)) + "1\r\n").encode("cp1252"))
with open(work + "/in.vcf", "w", newline="", encoding="utf-8") as v, \
     open(work + "/in.csv", "w", newline="", encoding="utf-8") as c:
    c.write("First Name,Middle Name,Last Name,Home Street,Home City,Home State,Home Postal Code,"
            "Home Country,Mobile Phone,E-mail Address,Birthday,Categories\r\n")
    for i in range(1, count + 1):
        if i % 10 == 0:
            v.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Family%d;Kept%d;;;\r\nEND:VCARD\r\n" % (i % 4000, i))
            c.write("Kept%d,,Family%d,,,,,,,,,\r\n" % (i, i % 4000))
            continue
        v.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Newcomer%d;New%d;Q;;\r\nFN:New%d Q Newcomer%d\r\n"
                "ADR;TYPE=HOME:;;%d Elm Street;Ames;Iowa;50010;USA\r\nTEL;TYPE=CELL:+1 (515) 555-1234\r\n"
                "EMAIL;TYPE=INTERNET:new%d@example.org\r\nBDAY:1976-07-04\r\nCATEGORIES:Golf,Friends\r\n"
                "END:VCARD\r\n" % (i % 3000, i, i, i % 3000, i, i))
        c.write("New%d,Q,Newcomer%d,%d Elm Street,Ames,Iowa,50010,USA,+1 (515) 555-1234,new%d@example.org,"
                "1976-07-04,Golf;Friends\r\n" % (i, i % 3000, i, i))
PY
}

# Runs a command under /usr/bin/time; prints "seconds megabytes".
measure() {
  local log="$work/time.log"
  /usr/bin/time -f "%e %M" -o "$log" "$@" >/dev/null 2>"$work/stderr.log" || {
    echo "failed: $*" >&2
    cat "$work/stderr.log" >&2
    exit 1
  }
  read -r seconds kilobytes < <(tail -n 1 "$log")
  echo "$seconds $((kilobytes / 1024))"
}

import_peak() {  # COUNT KIND: "seconds megabytes" of importing in.KIND of COUNT contacts
  cp "$work/OnFile.DAT" "$work/Target.DAT"
  measure "$zentrova" import "$work/Target.DAT" "$work/in.$2"
}

make_files 100
declare -A floor
for kind in vcf csv; do
  read -r _ mb < <(import_peak 100 "$kind")
  floor[$kind]=$mb
done

printf "%-8s %-4s %-9s | %-14s | %-12s | %s\n" contacts kind "input MB" "import (s, MB)" "cat (s)" "MB over a 100-contact import"
for count in "${counts[@]}"; do
  make_files "$count"
  for kind in vcf csv; do
    size=$(python3 -c "import os; print('%.1f' % (os.path.getsize('$work/in.$kind') / 1e6))")
    read -r i_s i_mb < <(import_peak "$count" "$kind")
    read -r c_s _ < <(measure cat "$work/in.$kind")
    ratio=$(python3 -c "print('%.0fx' % ($i_s / max($c_s, 0.01)))")
    printf "%-8s %-4s %-9s | %-14s | %-12s | %s\n" "$count" "$kind" "$size" "$i_s s, $i_mb MB" "$c_s ($ratio)" \
      "$((i_mb - floor[$kind]))"
  done
done
