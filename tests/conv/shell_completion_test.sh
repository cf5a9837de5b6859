#!/bin/sh
# The zsh and fish completions of both programs, each line completed in the real shell:
# what each offers after a value, after "--", and for the notation names.
# Usage: sh shell_completion_test.sh COMPLETIONS_DIR zsh|fish
set -u
dir=${1:?usage: shell_completion_test.sh COMPLETIONS_DIR zsh|fish}
shell=${2:?usage: shell_completion_test.sh COMPLETIONS_DIR zsh|fish}
here=$(cd "$(dirname "$0")" && pwd)
failures=0

# The matches for a line, sorted and on one line; with fish, NAME<Tab>DESCRIPTION each.
offered() {
    case $shell in
    zsh) zsh -f "$here/zsh_complete.zsh" "$dir" "$1" ;;
    fish) fish --no-config -c "source '$dir/tarnwick.fish'; source '$dir/tarnwick-conv.fish'
                               complete -C '$1'" | LC_ALL=C sort ;;
    esac
}

# expect LINE EXPECTED: the names offered, in C order, parted by blanks.
expect() {
    got=$(offered "$1" | cut -f 1 | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
    if [ "$got" != "$2" ]; then
        echo "FAIL ($shell): '$1': got '$got', expected '$2'"
        failures=$((failures + 1))
    fi
}

all_notations="ascii basic bin bin-intel c dec dec-grouped float gmk hex intel ip motorola oct oct-basic oct-c oct-o oct-q perm swap"
conv_long="--expr --field --help --json --lenient --signed --to --unsigned --version"

# tarnwick: --help and --version only first; the switch only after a value.
expect "tarnwick 0x1F -" "-b -d -h -ip -o -u"
expect "tarnwick -" "--help --version"
expect "tarnwick --help -" ""
expect "tarnwick 42 -h -" ""
# tarnwick-conv: "--" offered, and nothing but values after it.
expect "tarnwick-conv 42 --" "-- $conv_long"
expect "tarnwick-conv -- -" ""
expect "tarnwick-conv -- 42 --j" ""
expect "tarnwick-conv --to " "$all_notations"
# zsh keeps the names typed before the comma out of each match; fish writes them in.
if [ "$shell" = zsh ]; then
    expect "tarnwick-conv --to c,i" "intel ip"
else
    expect "tarnwick-conv --to c,i" "c,intel c,ip"
fi

# fish shows each name with what it prints.
if [ "$shell" = fish ]; then
    line=$(offered "tarnwick-conv --to fl")
    if [ "$line" != "$(printf 'float\tIEEE-754 single precision')" ]; then
        echo "FAIL (fish): 'tarnwick-conv --to fl': got '$line'"
        failures=$((failures + 1))
    fi
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures $shell completion failures"
    exit 1
fi
echo "$shell completions: every line offers what the programs take"
