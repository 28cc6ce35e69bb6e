# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the measuring scripts: the program to run ($zentrova: ZENTROVA, else build/zentrova
# beside this folder), python3 at hand, and a work folder ($work) removed at the end.
set -euo pipefail

zentrova=${ZENTROVA:-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../build/zentrova}
if [ ! -x "$zentrova" ]; then
  echo "No program at $zentrova: build first (cmake --build build) or set ZENTROVA." >&2
  exit 1
fi
command -v python3 >/dev/null || { echo "python3 is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
