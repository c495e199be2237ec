#!/usr/bin/env bash
# Runs every test program whose permission tests skip for root (TESS_SKIP_FOR_ROOT, found by
# its message in the built programs) as a user without root's rights, so that they run on
# every CI machine, and fails when any test fails or skips.
#   scripts/unprivileged-tests.sh <build folder>
# As root the programs are copied to a folder that user can read (CI clones into folders
# such as /root that others cannot enter) and run there as "nobody", or as a system user
# made for the purpose when there is no nobody.
set -euo pipefail
build="${1:?usage: unprivileged-tests.sh <build folder>}"
# The programs with tests that skip when they may write anywhere.
mark="needs a user without root's rights"
programs=()
while IFS= read -r p; do programs+=("${p#"$build"/}"); done < <(
  find "$build/tests" -type f -perm -u+x -name '*_tests' -print0 | xargs -0 grep -l -a -F "$mark" | sort)
if [ "${#programs[@]}" -eq 0 ]; then
  echo "-- no test program with tests that skip for root under $build/tests" >&2
  exit 1
fi
echo "-- ${programs[*]}"

work="$(mktemp -d /tmp/tess-unprivileged-XXXXXX)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/bin" "$work/home" "$work/tmp"
for p in "${programs[@]}"; do
  cp "$build/$p" "$work/bin/"
done
chmod -R a+rX "$work/bin"

run=()
if [ "$(id -u)" -eq 0 ]; then
  user=nobody
  if ! id -u "$user" >/dev/null 2>&1; then
    user=tess-ci
    id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
  fi
  chown "$user" "$work/home" "$work/tmp"
  run=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups --)
  echo "-- as $user (uid $(id -u "$user"))"
else
  echo "-- as $(id -un), not root"
fi

run_tests() { # as whom ("${run[@]}" or nothing), program, log
  local -n as="$1"
  env_args=(env -i PATH="$PATH" HOME="$work/home" TMPDIR="$work/tmp" LANG=C.UTF-8
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1)
  "${as[@]}" "${env_args[@]}" "$work/bin/$2" >"$3" 2>&1
}

failed=0
for p in "${programs[@]}"; do
  name="$(basename "$p")"
  log="$work/$name.log"
  # The tests this machine's own user skips: each must pass below.
  none=()
  run_tests none "$name" "$work/$name.own.log" || true
  skipped="$(sed -n 's/^\[  SKIPPED \] \([^ ]*\) (.*/\1/p' "$work/$name.own.log" | sort -u)"
  status=0
  run_tests run "$name" "$log" || status=$?
  for t in $skipped; do
    if grep -q "^\[       OK \] $t (" "$log"; then echo "   ran: $t"; else echo "   did not pass: $t"; failed=1; fi
  done
  passed="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$log")"
  if [ "$status" -ne 0 ] || grep -q '^\[  SKIPPED \]' "$log" || [ -z "$passed" ]; then
    echo "-- $name: FAILED or skipped tests (exit $status)"
    grep -E '^\[  (FAILED|SKIPPED) \]|Failure|skip' "$log" | head -n 40 || true
    failed=1
  else
    echo "-- $name: $passed tests passed, none skipped"
  fi
done
exit "$failed"
