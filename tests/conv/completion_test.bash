#!/bin/bash
# The bash completions: what they offer at each place, and that the names they offer are
# the ones the built program takes.
# Usage: bash completion_test.bash TARNWICK_CONV_EXECUTABLE COMPLETIONS_DIR
set -u
program=${1:?usage: completion_test.bash PROGRAM COMPLETIONS_DIR}
dir=${2:?usage: completion_test.bash PROGRAM COMPLETIONS_DIR}
failures=0

# shellcheck source=/dev/null
source "$dir/tarnwick-conv.bash"
# shellcheck source=/dev/null
source "$dir/tarnwick.bash"

# expect FUNCTION "EXPECTED REPLIES" WORD...: the last word is the one being completed.
expect() {
    local function=$1 expected=$2
    shift 2
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "$function"
    local got="${COMPREPLY[*]}"
    if [[ $got != "$expected" ]]; then
        echo "FAIL: ${COMP_WORDS[*]}: got '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
}

expect _tarnwick_conv "--signed" tarnwick-conv --si
expect _tarnwick_conv "-h" tarnwick-conv -h
expect _tarnwick_conv "--to" tarnwick-conv --t 42 --json --t
expect _tarnwick_conv "" tarnwick-conv 42
expect _tarnwick_conv "" tarnwick-conv -- --si
expect _tarnwick_conv "oct-c oct-o oct-q oct-basic oct" tarnwick-conv --to oct
expect _tarnwick_conv "c,intel c,ip" tarnwick-conv --to c,i
expect _tarnwick_conv "float" tarnwick-conv --to = fl
expect _tarnwick_conv "--field" tarnwick-conv 42 --fi
expect _tarnwick_conv "" tarnwick-conv --field -
expect _tarnwick_conv "" tarnwick-conv --field = 1
expect _tarnwick_conv "--to=swap" tarnwick-conv --to=sw
expect _tarnwick_conv "--to=hex,bin-intel" tarnwick-conv --to=hex,bin-
expect _tarnwick_conv "--to=hex,bin-intel --to=hex,bin" tarnwick-conv --to=hex,bin
expect _tarnwick "--help --version" tarnwick --
expect _tarnwick "-ip" tarnwick 10.0.0.1 -i
expect _tarnwick "" tarnwick 42 -h -

# Every notation the program knows, and no other; every option parses.
script_names=$(_tarnwick_conv_names() {
    COMP_WORDS=(tarnwick-conv --to "")
    COMP_CWORD=2
    _tarnwick_conv
    printf '%s\n' "${COMPREPLY[@]}"
}; _tarnwick_conv_names | sort)
program_names=$("$program" --help | sed -n '/^Notations:/,/^$/p' | sed '1d' | tr ' ' '\n' |
    sed '/^$/d' | sort)
if [[ $script_names != "$program_names" ]]; then
    echo "FAIL: the notation names differ from the program's:"
    diff <(echo "$script_names") <(echo "$program_names")
    failures=$((failures + 1))
fi
COMP_WORDS=(tarnwick-conv -)
COMP_CWORD=1
_tarnwick_conv
for option in "${COMPREPLY[@]}"; do
    case $option in
    --to) arguments=(--to c --version) ;;
    --field) arguments=(--field 15:8 --version) ;;
    --) arguments=(--version --) ;;
    *) arguments=("$option" --version) ;;
    esac
    if ! "$program" "${arguments[@]}" >/dev/null 2>&1; then
        echo "FAIL: the program does not take $option"
        failures=$((failures + 1))
    fi
done

if ((failures > 0)); then
    echo "$failures completion failures"
    exit 1
fi
echo "completions: all good"
