# fish completion for tarnwick-conv: its options, and the notation names after --to.
complete -c tarnwick-conv -f
complete -c tarnwick-conv -o h -d 'Read every value as hexadecimal'
complete -c tarnwick-conv -o b -d 'Read every value as binary'
complete -c tarnwick-conv -o o -d 'Read every value as octal'
complete -c tarnwick-conv -o u -d 'Read every value as unsigned decimal'
complete -c tarnwick-conv -o d -d 'Read every value as signed decimal'
complete -c tarnwick-conv -o ip -d 'Read every value as an IP address'
complete -c tarnwick-conv -o f -d 'Read every value as a float'
complete -c tarnwick-conv -l signed -d 'Print and read decimals signed'
complete -c tarnwick-conv -l unsigned -d 'Print and read decimals unsigned'
function __tarnwick_conv_notations
    printf '%s\n' c intel motorola basic hex dec-grouped gmk dec bin-intel ip bin \
        oct-c oct-o oct-q oct-basic perm oct ascii float swap
end
complete -c tarnwick-conv -l to -x -d 'Print only these notations' \
    -a '(__fish_complete_list , __tarnwick_conv_notations)'
complete -c tarnwick-conv -l field -x -d 'Print the value of bits HI:LO (31 to 0)'
complete -c tarnwick-conv -l json -d 'Print one JSON object a value'
complete -c tarnwick-conv -l lenient -d 'Read as the calculator pastes'
complete -c tarnwick-conv -l help -d 'Print the help and exit'
complete -c tarnwick-conv -l version -d 'Print the version and exit'
