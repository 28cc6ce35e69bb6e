#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Labels for a contact list, side by side with a peer: the same addresses as a Zentrova
# contacts file and as a CSV file, printed as 30-up Avery 5160 sheets by
#   zentrova list-labels FILE.DAT --pdf OUT.pdf
#   glabels-3-batch (gLabels 3, Debian package glabels) with a CSV merge document
# Prints the wall time and peak memory of each and their ratio.
#
#   bench/list_labels_vs_peer.sh [COUNT...]      default: 30 10000 100000
#
# ZENTROVA names the program (default: build/zentrova beside this script). The peer is
# installed with apt-get when missing; it runs with at most PEER_MEMORY_MB of memory
# (default 3000) and PEER_SECONDS of time (default 600), since it does not finish large
# lists otherwise. Not run by CI.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
zentrova=${ZENTROVA:-$here/../build/zentrova}
peer_memory_mb=${PEER_MEMORY_MB:-3000}
peer_seconds=${PEER_SECONDS:-600}
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(30 10000 100000)

if [ ! -x "$zentrova" ]; then
  echo "No program at $zentrova: build first (cmake --build build) or set ZENTROVA." >&2
  exit 1
fi
for tool in python3 pdfinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done
if ! command -v glabels-3-batch >/dev/null; then
  echo "Installing the peer: glabels"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq glabels >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same addresses twice: 400-byte contact records (Windows-1252, the fields' widths, "|"
# after each, reminder flag, CR LF) and a CSV with a heading line.
make_addresses() {
  python3 - "$1" "$2" "$3" <<'PY'
import csv, random, sys
count, dat, csv_path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
widths = [11, 1, 16, 30, 15, 16, 2, 10, 19, 15, 15, 13, 50, 8, 80, 80]
firsts = ["James", "Mary", "Robert", "Patricia", "John", "Jennifer", "Michael", "Linda", "Émile", "Chloé"]
lasts = ["Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller", "Davis", "Martinez", "Wilson"]
cities = [("Springfield", "IL", "62704"), ("Portland", "OR", "97201"), ("Madison", "WI", "53703"),
          ("Rancho Cucamonga", "CA", "91730"), ("Burlington", "VT", "05401")]
rng = random.Random(7)
with open(dat, "wb") as d, open(csv_path, "w", newline="", encoding="utf-8") as c:
    out = csv.writer(c)
    out.writerow(["first", "mi", "last", "street1", "street2", "city", "state", "zip"])
    for i in range(count):
        city, state, zip_code = rng.choice(cities)
        row = [rng.choice(firsts), chr(65 + rng.randrange(26)), rng.choice(lasts) + str(i),
               "%d Main Street" % rng.randrange(1, 10000), "" if rng.randrange(4) else "Apt %d" % rng.randrange(999),
               city, state, zip_code]
        out.writerow(row)
        fields = row + [""] * 8
        d.write(("".join(v[:w].ljust(w) + "|" for v, w in zip(fields, widths)) + "1\r\n").encode("cp1252"))
PY
}

# The peer's document: the 5160 sheet, one text object of three lines from the merge fields.
write_peer_document() {
  cat > "$1" <<XML
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Avery" part="5160" size="US-Letter" description="Address Labels">
    <Meta category="label"/>
    <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in" x_waste="0in" y_waste="0in">
      <Markup-margin size="0.0625in"/>
      <Layout nx="3" ny="10" x0="0.1875in" y0="0.5in" dx="2.75in" dy="1in"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-text x="0.08in" y="0.1in" w="2.45in" h="0.8in" justify="Left" valign="Top" auto_shrink="True" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span color="0x000000ff" font_family="Liberation Mono" font_size="10" font_weight="Regular" font_italic="False" line_spacing="1"><Field name="first"/> <Field name="mi"/> <Field name="last"/><NL/><Field name="street1"/> <Field name="street2"/><NL/><Field name="city"/>, <Field name="state"/>  <Field name="zip"/></Span>
    </Object-text>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="$2"/>
  <Data/>
</Glabels-document>
XML
}

# Runs a command under /usr/bin/time; prints "seconds megabytes status".
measure() {
  local log="$work/time.log" status=0
  /usr/bin/time -f "%e %M" -o "$log" "$@" >/dev/null 2>"$work/stderr.log" || status=$?
  read -r seconds kilobytes < <(tail -n 1 "$log")
  echo "$seconds $((kilobytes / 1024)) $status"
}

pages() { [ -s "$1" ] && pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}' || echo 0; }

printf "%-8s %-7s | %-22s | %-34s | %s\n" contacts sheets "zentrova (s, MB)" "glabels-3-batch (s, MB)" "ratio (peer/zentrova)"
for count in "${counts[@]}"; do
  make_addresses "$count" "$work/Contacts.DAT" "$work/contacts.csv"
  write_peer_document "$work/labels.glabels" "$work/contacts.csv"
  rm -f "$work/zentrova.pdf" "$work/peer.pdf"

  read -r z_s z_mb z_status < <(measure "$zentrova" list-labels "$work/Contacts.DAT" --pdf "$work/zentrova.pdf")
  z_pages=$(pages "$work/zentrova.pdf")
  [ "$z_status" -eq 0 ] || z_s="failed($z_status)"

  read -r p_s p_mb p_status < <(measure bash -c "ulimit -v $((peer_memory_mb * 1024)); exec timeout $peer_seconds \
      glabels-3-batch -o '$work/peer.pdf' '$work/labels.glabels'")
  p_pages=$(pages "$work/peer.pdf")
  if [ "$p_status" -eq 0 ] && [ "$p_pages" -gt 0 ]; then
    peer="$p_s s, $p_mb MB, $p_pages sheets"
    ratio=$(python3 -c "print('%.1fx time, %.1fx memory' % ($p_s / max($z_s, 0.01), $p_mb / max($z_mb, 1)))")
  else
    reason="exit $p_status"
    [ "$p_status" -eq 124 ] && reason="over ${peer_seconds} s"
    peer="did not finish ($reason, $p_s s, $p_mb MB)"
    ratio="-"
  fi
  printf "%-8s %-7s | %-22s | %-34s | %s\n" "$count" "$z_pages" "$z_s s, $z_mb MB" "$peer" "$ratio"
done
