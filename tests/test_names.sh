#!/bin/sh
# Every test keeps its name from build to build, so that `ctest -R` with a copied name finds it:
# no name may carry a parameter's bytes or a memory address, as GoogleTest's printer gives for a
# parameterised case without a name generator. Usage: test_names.sh CTEST BUILD_DIR
set -eu
ctest=$1
build=$2
names=$("$ctest" --test-dir "$build" -N | grep -E '^ *Test +#') || {
  echo "ctest lists no tests in $build" >&2
  exit 1
}
bad=$(printf '%s\n' "$names" | grep -E 'GetParam|TypeParam|byte object|0x[0-9A-Fa-f]+' || true)
if [ -n "$bad" ]; then
  echo "These names change from build to build; give their suite a name generator" >&2
  echo "(INSTANTIATE_TEST_SUITE_P's fourth argument, tests/support/case_name.h):" >&2
  printf '%s\n' "$bad" >&2
  exit 1
fi
