#!/usr/bin/env bash
# scripts/compile-alone on the small tree of compile-alone/: the batched build compiles, the check
# fails and names the one file that does not compile on its own.
#   compile_alone_test.sh <scripts/compile-alone> <fixture folder> <scratch folder>
set -euo pipefail
check=$1
fixture=$2
build=$3
rm -rf "$build"
cmake -S "$fixture" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
status=0
output=$("$check" "$build" --jobs 2) || status=$?
echo "$output"
fail() { echo "compile_alone_test: $*" >&2; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q 'lacks_include.cpp does not compile on its own' <<<"$output" || fail "lacks_include.cpp is not named"
grep -q "error: .*vector" <<<"$output" || fail "the compiler's error is not shown"
! grep -q -e 'includes_vector.cpp does not' -e 'complete.cpp does not' <<<"$output" || fail "a complete file is named"
grep -q '2 of 3 batched source files compile on their own' <<<"$output" || fail "the summary is wrong"
rm -rf "$build"
