#!/usr/bin/env bash
# The manual page renders without a warning, and it names every option that
# --help lists and every name it quotes, so the two cannot drift apart.
#   cli-manual-page.sh QUELMAR
set -uo pipefail
quelmar=$1
surroundings=$(mktemp -d)
trap 'rm -rf "$surroundings"' EXIT
# shellcheck source=../support/own-surroundings.sh
source "$(dirname "$0")/../support/own-surroundings.sh"
own_surroundings "$surroundings"
page="$(dirname "$0")/../../doc/quelmar.1"
fail=0

warnings=$(groff -man -ww -z "$page" 2>&1)
if [[ -n "$warnings" ]]; then
  echo "groff warns about the page: $warnings"; fail=1
fi
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [[ -n "$warnings" ]]; then
  echo "man warns about the page: $warnings"; fail=1
fi

rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
help=$(QT_QPA_PLATFORM=offscreen "$quelmar" --help 2>&1)
# The options are the first word of each indented line of --help, and the
# forms in its usage lines.
options=$(sed -n -e 's/^  \([-/][^ ]*\).*/\1/p' <<<"$help")
if [[ -z "$options" ]]; then
  echo "--help lists no options: $help"; fail=1
fi
for option in $options; do
  if ! grep -qF -- "$option" <<<"$rendered"; then
    echo "the manual page does not name $option, which --help lists"; fail=1
  fi
done
# A name --help gives in double quotes (the PDF-file printer's) is the one
# the page gives.
while read -r name; do
  [[ -z "$name" ]] && continue
  if ! grep -qF -- "$name" <<<"$rendered"; then
    echo "the manual page does not give the name $name, which --help gives"; fail=1
  fi
done < <(grep -o '"[^"]*"' <<<"$help")
while read -r usage; do
  form=${usage#Usage: }
  if ! grep -qF -- "$form" <<<"$rendered"; then
    echo "the manual page's synopsis lacks: $form"; fail=1
  fi
done < <(sed -n -e 's/^Usage: //p' -e 's/^       \(quelmar .*\)/\1/p' <<<"$help")
exit $fail
