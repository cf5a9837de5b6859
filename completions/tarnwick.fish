# fish completion for tarnwick: --help or --version alone, or a value and the notation
# switch after it (the program refuses --help and --version anywhere but first).
complete -c tarnwick -f
complete -c tarnwick -n 'test (count (commandline -opc)) -eq 1' -l help -d 'Print the help and exit'
complete -c tarnwick -n 'test (count (commandline -opc)) -eq 1' -l version -d 'Print the version and exit'
function __tarnwick_after_value
    set -l words (commandline -opc)
    test (count $words) -eq 2; and not string match -q -- '--*' $words[2]
end
complete -c tarnwick -n __tarnwick_after_value -a '-h' -d Hexadecimal
complete -c tarnwick -n __tarnwick_after_value -a '-b' -d Binary
complete -c tarnwick -n __tarnwick_after_value -a '-o' -d Octal
complete -c tarnwick -n __tarnwick_after_value -a '-u' -d 'Unsigned decimal'
complete -c tarnwick -n __tarnwick_after_value -a '-d' -d 'Signed decimal'
complete -c tarnwick -n __tarnwick_after_value -a '-ip' -d 'IP address'
