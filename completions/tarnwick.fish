# fish completion for tarnwick: --help, --version, and the notation switch after the value.
complete -c tarnwick -f
complete -c tarnwick -l help -d 'Print the help and exit'
complete -c tarnwick -l version -d 'Print the version and exit'
complete -c tarnwick -n 'test (count (commandline -opc)) -eq 2' -a '-h -b -o -u -d -ip' -d 'Notation switch'
