#!/usr/bin/env bash
# Runs every function of every test program in the given build folder alone, each in a
# process of its own, with the environment and the wrapper CTest gives the program: a function
# that passes only after its neighbours have run fails here. Lists what failed and exits 1.
#   tools/each-test-function.sh build
#   ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 tools/each-test-function.sh build-sanitize
set -euo pipefail
build=$(realpath "$1")
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

# One line for each test of `ctest -N -V`: its name, its environment and its command line.
tests() {
    (cd "$build" && ctest -N -V) | awk '
        /^[0-9]+: Test command: / { sub(/^[0-9]+: Test command: /, ""); command = $0; environment = ""; next }
        /^[0-9]+:  [A-Za-z_]+=/ { sub(/^[0-9]+:  /, ""); environment = environment " " $0; next }
        /^ +Test +#[0-9]+: / { print $3 "\t" environment "\t" command }'
}

failed=()
while IFS=$'\t' read -r name environment command; do
    if [ -z "$command" ]; then
        echo "FAIL  $name is not built"
        failed+=("$name")
        continue
    fi
    eval "program=($command)"
    read -ra variables <<<"$environment"
    functions=$(env "${variables[@]}" "${program[@]}" -functions 2>/dev/null | sed -n 's/()$//p')
    for function in $functions; do
        if env "${variables[@]}" "${program[@]}" "$function" >"$log/out" 2>&1; then
            echo "pass  $name $function"
        else
            echo "FAIL  $name $function"
            sed 's/^/      /' "$log/out" | grep -v '^      PASS\|^      QDEBUG\|^      Config:' | tail -n 30
            failed+=("$name $function")
        fi
    done
done < <(tests)

if [ ${#failed[@]} -gt 0 ]; then
    printf 'Failed alone: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "Every test function passed alone in $build."
