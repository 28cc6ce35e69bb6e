#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The list's memory: peak resident size and wall time of
#   zentrova list FILE
# for COUNT contacts as a CSV file of two-letter names (the least text a contact can have),
# as a CSV file of full contacts (an address book's export) and as a contacts file (.DAT) of
# the same, beside the input's size; and for a file of 20 MB of blank lines under a header,
# which must be refused (over 10,000,000 lines) before it costs anything.
#
#   bench/list_memory.sh [COUNT...]      default: 1000000
#
# ZENTROVA names the program (default: build/zentrova beside this script). Not run by CI.
. "$(dirname "$0")/script_setup.sh"
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(1000000)

make_files() {  # COUNT
  python3 - "$1" "$work" <<'PY'
import sys
count, work = int(sys.argv[1]), sys.argv[2]
letters = "abcdefghijklmnopqrstuvwxyz"
with open(work + "/short.csv", "w", newline="") as s:
    s.write("First Name,Last Name\r\n")
    for i in range(count):
        s.write("%s,%s\r\n" % (letters[i % 26], letters[i // 26 % 26]))
widths = [11, 1, 16, 30, 15, 16, 2, 10, 19, 15, 15, 13, 50, 8, 80, 80]
with open(work + "/full.csv", "w", newline="", encoding="utf-8") as c, open(work + "/full.DAT", "wb") as d:
    c.write("First Name,Middle Name,Last Name,Home Street,Home City,Home State,Home Postal Code,"
            "Mobile Phone,E-mail Address,Categories\r\n")
    for i in range(count):
        first, last, street = "New%d" % i, "Newcomer%d" % (i % 3000), "%d Elm Street" % i
        c.write("%s,Q,%s,%s,Ames,IA,50010,515-555-1234,new%d@example.org,Golf\r\n" % (first, last, street, i))
        f = [first, "Q", last, street, "", "Ames", "IA", "50010", "", "", "515-555-1234", "", "new%d@example.org" % i,
             "", "Golf", ""]
        d.write(("".join(v[:w].ljust(w) + "|" for v, w in zip(f, widths)) + "1\r\n").encode("cp1252"))
PY
}

measure() {  # FILE: "seconds megabytes exit-code"
  local code=0
  /usr/bin/time -f "%e %M" -o "$work/time.log" "$zentrova" list "$1" >/dev/null 2>"$work/stderr.log" || code=$?
  read -r seconds kilobytes < <(tail -n 1 "$work/time.log")
  echo "$seconds $((kilobytes / 1024)) $code"
}

row() {  # COUNT LABEL FILE
  local mb
  mb=$(python3 -c "import os; print('%.1f' % (os.path.getsize('$3') / 1e6))")
  read -r s peak code < <(measure "$3")
  printf "%-9s %-18s %-9s | %-8s | %-8s | %-8s | %s\n" "$1" "$2" "$mb" "$s" "$peak" \
    "$(python3 -c "print('%.1fx' % ($peak / max($mb, 0.1)))")" "$code"
}

printf "%-9s %-18s %-9s | %-8s | %-8s | %-8s | %s\n" contacts input "input MB" seconds "peak MB" "peak/in" exit
{ printf 'First Name\n'; head -c 20000000 /dev/zero | tr '\0' '\n'; } >"$work/blank.csv"
row - "20 MB blank lines" "$work/blank.csv"
for count in "${counts[@]}"; do
  make_files "$count"
  row "$count" "CSV, two letters" "$work/short.csv"
  row "$count" "CSV, full" "$work/full.csv"
  row "$count" "contacts file" "$work/full.DAT"
done
