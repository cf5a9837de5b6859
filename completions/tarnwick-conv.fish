# fish completion for tarnwick-conv: its options and "--", and the notation names after
# --to; after "--" every word is a value, so nothing is offered there.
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
# Each name with what it prints, as the man page lists them.
function __tarnwick_conv_notations
    printf '%s\t%s\n' \
        c 'C hexadecimal' \
        intel 'Intel assembler hexadecimal' \
        motorola 'Motorola assembler hexadecimal' \
        basic 'Basic hexadecimal' \
        hex 'Plain hexadecimal' \
        dec-grouped 'Grouped decimal' \
        gmk G/M/K \
        dec 'Plain decimal' \
        bin-intel 'Intel assembler binary' \
        ip 'IP address' \
        bin 'Plain binary' \
        oct-c 'C octal' \
        oct-o 'Intel assembler octal, O suffix' \
        oct-q 'Intel assembler octal, Q suffix' \
        oct-basic 'Basic octal' \
        perm 'File permission' \
        oct 'Plain octal' \
        ascii 'Four characters' \
        float 'IEEE-754 single precision' \
        swap 'Bytes swapped, C hexadecimal'
end
complete -c tarnwick-conv -l to -x -d 'Print only these notations' \
    -a '(__fish_complete_list , __tarnwick_conv_notations)'
complete -c tarnwick-conv -l field -x -d 'Print the value of bits HI:LO (31 to 0)'
complete -c tarnwick-conv -l json -d 'Print one JSON object a value'
complete -c tarnwick-conv -l lenient -d 'Read as the calculator pastes'
complete -c tarnwick-conv -l expr -d 'Read each value as a C integer constant expression'
complete -c tarnwick-conv -l help -d 'Print the help and exit'
complete -c tarnwick-conv -l version -d 'Print the version and exit'
# fish offers no option after "--" by itself; "--" is offered until it is there.
complete -c tarnwick-conv -n 'not contains -- -- (commandline -opc)' -a -- \
    -d 'End of the options: every word after it is a value'
