#!/usr/bin/env bash
# Bad command lines and bad scripts end with a clear message and exit status 2; a failed
# expectation stays exit status 1. Each case: expected status, a text stderr must contain, then
# the arguments.
set -uo pipefail
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/file"
script() { printf '%s\n' "$2" > "$tmp/$1.script"; echo "$tmp/$1.script"; }

failures=0
check() {
  local want="$1" text="$2"; shift 2
  local err status
  err="$("$game" --headless --seed 7 --data-dir "$tmp/data" "$@" 2>&1 >/dev/null)"
  status=$?
  if [[ $status -ne $want || "$err" != *"$text"* ]]; then
    echo "FAIL: brightway $* -> status $status (want $want), stderr: $err (want: $text)"
    failures=$((failures + 1))
  fi
}

check 2 "unknown option --bogus" --bogus
check 2 "--frames needs a whole number" --frames -1
check 2 "--frames needs a whole number" --frames 99999999999
check 2 "--screenshot-dir $tmp/file/shots cannot be made" --screenshot-dir "$tmp/file/shots" \
  --script "$(script quit quit)"
check 2 "--trace $tmp/file/trace cannot be written" --trace "$tmp/file/trace" --frames 1
check 2 "--script $tmp is not a regular file" --script "$tmp"
check 2 "--script $tmp/none does not exist" --script "$tmp/none"
check 2 "--content $tmp/none is not a folder" --content "$tmp/none" --frames 1
check 2 "script:1: expected a whole number of frames from 0 to 216000, found 3e9" \
  --script "$(script frames 'frames 3e9')"
check 2 "script:2: expected seconds from 0 to 3600, found 1e30" \
  --script "$(script wait $'frames 1\nwait 1e30')"
check 2 "script:1: expected seconds from 0 to 3600, found 1e30" \
  --script "$(script until 'until screen Title 1e30')"
check 2 "script:1: expected seconds from 0 to 3600, found 3.6e7" \
  --script "$(script drag 'drag @0.1,0.1 @0.2,0.2 3.6e7')"
check 2 "script:1: expected seconds from 0 to 3600, found nan" \
  --script "$(script hold 'hold @0.5,0.5 nan')"
check 1 "script:1: expected screen Nowhere, found" --script "$(script expect 'expect screen Nowhere')"
check 0 "" --script "$(script fine $'frames 2\nquit')"

if [[ $failures -ne 0 ]]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
