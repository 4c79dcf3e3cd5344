#!/usr/bin/env bash
# Fails when a caption in the window sources has no German translation:
# runs lupdate over the sources into a copy of the German .ts file and
# lists every entry left unfinished.
set -euo pipefail
source_dir=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/translations/skat_de.ts" "$work/skat_de.ts"
(cd "$source_dir" && "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -I src \
  src/app src/table src/dialogs src/ui -ts "$work/skat_de.ts")
missing=$(grep -c 'type="unfinished"' "$work/skat_de.ts" || true)
if [ "$missing" -ne 0 ]; then
  echo "$missing captions have no German translation (run scripts/update-translations and translate them):"
  grep -B 3 'type="unfinished"' "$work/skat_de.ts" | grep '<source>' | sed 's/^ *//'
  exit 1
fi
echo "Every caption has its German translation."
