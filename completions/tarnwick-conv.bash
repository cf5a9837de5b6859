# bash completion for tarnwick-conv: its options, and the notation names after --to;
# nothing after --field, whose bits (HI:LO) are typed.
_tarnwick_conv() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local before=
    if ((COMP_CWORD >= 2)); then
        before=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local notations="c intel motorola basic hex dec-grouped gmk dec bin-intel ip bin
        oct-c oct-o oct-q oct-basic perm oct ascii float swap"
    local options="-h -b -o -u -d -ip -f --signed --unsigned --to --field --json --lenient --expr
        --help --version --"

    if [[ $prev == --field || ($prev == = && $before == --field) ]]; then
        return 0
    fi

    # After "--to", "--to=" or "--to=LIST": one name of a comma-separated list. With "="
    # among the word breaks (the default) "--to=c" arrives as "--to" "=" "c".
    local list=
    if [[ $prev == --to ]]; then
        [[ $cur == = ]] && cur=
        list=$cur
    elif [[ $prev == = && $before == --to ]]; then
        list=$cur
    elif [[ $cur == --to=* ]]; then
        list=${cur#--to=}
    else
        # Everything after "--" is a value.
        local i
        for ((i = 1; i < COMP_CWORD; i++)); do
            [[ ${COMP_WORDS[i]} == -- ]] && return 0
        done
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        fi
        return 0
    fi
    local done_names=
    if [[ $list == *,* ]]; then
        done_names=${list%,*},
    fi
    mapfile -t COMPREPLY < <(compgen -W "$notations" -P "$done_names" -- "${list##*,}")
    if [[ $cur == --to=* ]]; then
        COMPREPLY=("${COMPREPLY[@]/#/--to=}")
    fi
    return 0
}
complete -F _tarnwick_conv tarnwick-conv
