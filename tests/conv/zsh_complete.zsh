#!/bin/zsh -f
# What zsh's completion system offers at the end of a command line, as a user pressing Tab
# in an interactive shell would get it: the shell runs on a pseudo-terminal (zpty) with
# only the given completions folder added, and a wrapper of compadd prints every match.
# Usage: zsh zsh_complete.zsh COMPLETIONS_DIR "command line"
# Prints the matches, sorted, one a line.
dir=${1:?usage: zsh_complete.zsh COMPLETIONS_DIR LINE} line=${2?}
zmodload zsh/zpty || exit 2
typeset -F SECONDS
zpty z zsh -f -i
zpty -w z "PS1=''; PROMPT=''; RPROMPT=''; unsetopt zle_bracketed_paste 2>/dev/null"
zpty -w z "fpath=(${(q)dir} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w z "zstyle ':completion:*' list-grouped false; zstyle ':completion:*' insert-tab false"
# The markers are split in the typed text, so the echo of the typing is never taken for them.
zpty -w z 'comppostfuncs=(__capture_done)'
zpty -w z '__capture_done() { print -r -- "<<EN""D>>"; exit }'
# A compadd that only collects (-O, -A, -D) is passed through; every other call prints.
zpty -w z 'compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
  local -a __hits; builtin compadd -A __hits "$@"; builtin compadd "$@"
  (( $#__hits )) && print -rl -- "<<HI""T>>"${^__hits}
}'
# Last: from here on, no key runs the line.
zpty -w z 'bindkey "^I" complete-word; bindkey "^M" undefined-key; bindkey "^J" undefined-key'
zpty -w -n z "$line"$'\t'
out=
float deadline=$(( SECONDS + 30 ))
while (( SECONDS < deadline )); do
  if zpty -r -t z chunk 2>/dev/null; then
    out+=$chunk
    [[ $out == *'<<END>>'* ]] && break
  else
    sleep 0.05
  fi
done
zpty -d z
print -r -- "${out}" | tr -d '\r' | grep -o '<<HIT>>.*' | sed 's/^<<HIT>>//' | sort -u
