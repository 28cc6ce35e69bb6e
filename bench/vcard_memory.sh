#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opening a vCard file: peak resident size and wall time of
#   zentrova show FILE 1      (the file opened, every card read, one contact printed)
#   zentrova list FILE        (and every row made, sorted and printed)
# for COUNT cards, beside the file's size; the opening should peak under 3x the file's size.
#
#   bench/vcard_memory.sh [COUNT...]      default: 100000
#
# ZENTROVA names the program (default: build/zentrova beside this script). Not run by CI.
. "$(dirname "$0")/script_setup.sh"
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(100000)

printf "%-8s %-10s %-9s | %-8s | %-8s | %s\n" cards command "file MB" seconds "peak MB" "peak/file"
for count in "${counts[@]}"; do
  python3 - "$count" "$work/cards.vcf" <<'PY'
import sys
count, path = int(sys.argv[1]), sys.argv[2]
with open(path, "w", newline="", encoding="utf-8") as f:
    for i in range(1, count + 1):
        f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee%d;Ann;;;\r\nFN:Ann Lee%d\r\n"
                "ADR;TYPE=home:;;%d Oak Street;Springfield;IL;62704;\r\nTEL;TYPE=home:217-555-0100\r\n"
                "EMAIL:ann%d@example.com\r\nCATEGORIES:%s\r\nEND:VCARD\r\n"
                % (i, i, i % 9000 + 1, i, "Christmas" if i % 3 == 0 else "Golf"))
PY
  mb=$(python3 -c "import os; print('%.1f' % (os.path.getsize('$work/cards.vcf') / 1e6))")
  for command in "show 1" list; do
    # shellcheck disable=SC2086
    /usr/bin/time -f "%e %M" -o "$work/time.log" "$zentrova" ${command%% *} "$work/cards.vcf" \
      $([ "$command" = "show 1" ] && echo 1) >/dev/null 2>"$work/stderr.log"
    read -r seconds kilobytes < <(tail -n 1 "$work/time.log")
    printf "%-8s %-10s %-9s | %-8s | %-8s | %s\n" "$count" "$command" "$mb" "$seconds" "$((kilobytes / 1024))" \
      "$(python3 -c "print('%.1fx' % ($kilobytes / 1024 / $mb))")"
  done
done
