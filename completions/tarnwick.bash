# bash completion for tarnwick: --help and --version, and the notation switch that may
# follow the starting value.
_tarnwick() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    if ((COMP_CWORD == 1)) && [[ $cur == --* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "--help --version" -- "$cur")
    elif ((COMP_CWORD == 2)) && [[ ${COMP_WORDS[1]} != --* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "-h -b -o -u -d -ip" -- "$cur")
    fi
    return 0
}
complete -F _tarnwick tarnwick
