#!/usr/bin/env bash
# The message catalogues are complete and current: the template holds every
# text the generator's sources mark, no more and no less, and each
# language's catalogue translates all of it, with nothing fuzzy.
set -euo pipefail
root=$1
cd "$root"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

xgettext --language=C++ --from-code=UTF-8 --keyword=tr --keyword=N_ \
  --add-comments=TRANSLATORS: -o "$scratch/now.pot" tools/assetgen/*.cpp tools/assetgen/*.h \
  game/layout/*.h
status=0
if ! msgcmp --use-untranslated "$scratch/now.pot" po/plorix-blocks.pot >/dev/null 2>"$scratch/err" ||
   ! msgcmp --use-untranslated po/plorix-blocks.pot "$scratch/now.pot" >/dev/null 2>>"$scratch/err"; then
  echo "po/plorix-blocks.pot is not the sources' texts; run scripts/update-translations:" >&2
  cat "$scratch/err" >&2
  status=1
fi
while read -r code; do
  [[ $code =~ ^[a-z] ]] || continue
  stats=$(msgfmt --check --statistics -o /dev/null "po/$code.po" 2>&1)
  echo "$code: $stats"
  if [[ $stats == *fuzzy* || $stats == *untranslated* ]]; then
    echo "po/$code.po is not fully translated: $stats" >&2
    status=1
  fi
  if ! msgcmp "po/$code.po" "$scratch/now.pot" 2>"$scratch/err"; then
    echo "po/$code.po lacks texts of the sources:" >&2
    cat "$scratch/err" >&2
    status=1
  fi
done < po/LINGUAS
exit $status
