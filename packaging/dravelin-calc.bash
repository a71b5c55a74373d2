# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion of dravelin-calc: its options, the formats after --format, the models after
# --temperature, the filament's materials after --material, the heating quantities after
# --operating, the language codes after --language, file names after --batch and --sheet,
# nothing after --wire, --points, --range, --supports-at, --spans, --strands and --at, whose
# values are numbers. Installed as
# share/bash-completion/completions/dravelin-calc; it needs nothing from the bash-completion
# package.

_dravelin_calc() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local option=
  ((COMP_CWORD > 0)) && option=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()

  # Bash breaks "--format=cs" into "--format", "=" and "cs": the option is the word before "=".
  # Where "=" is no word break, the word is "--format=cs" and the answers keep "--format=".
  local prefix=
  if [[ $cur == = ]]; then
    cur=
  elif [[ $option == = ]] && ((COMP_CWORD > 1)); then
    option=${COMP_WORDS[COMP_CWORD - 2]}
  elif [[ $cur == --*=* ]]; then
    option=${cur%%=*}
    prefix=$option=
    cur=${cur#*=}
  fi

  # After "--" every word is an entry.
  local i
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && return 0
  done

  case $option in
    --format)
      mapfile -t COMPREPLY < <(compgen -P "$prefix" -W 'text csv json' -- "$cur")
      return 0
      ;;
    --temperature)
      mapfile -t COMPREPLY < <(compgen -P "$prefix" -W 'levels any balance' -- "$cur")
      return 0
      ;;
    --material)
      mapfile -t COMPREPLY < <(compgen -P "$prefix" -W 'tungsten thoriated' -- "$cur")
      return 0
      ;;
    --operating)
      mapfile -t COMPREPLY < <(compgen -P "$prefix" -W 'voltage current' -- "$cur")
      return 0
      ;;
    --language)
      mapfile -t COMPREPLY < <(compgen -P "$prefix" -W 'pl en' -- "$cur")
      return 0
      ;;
    --wire | --points | --range | --supports-at | --spans | --strands | --at)
      # The wire's diameter in mm, the points in service, the supports' and the hottest point's
      # temperatures, the spans and strands: numbers, as the entries.
      return 0
      ;;
    --batch | --sheet)
      # The file of rows, or the sheet's file; directories lead to one.
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -P "$prefix" -f -- "$cur")
      return 0
      ;;
  esac

  # The entries IE T U are numbers: only options are offered, once a word starts with "-".
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W '--levels --solve --temperature --supports-at --spans
      --strands --material --at --operating --points --range --wire --batch --sheet --format
      --language --help -h --version --' -- "$cur")
  fi
  return 0
}
complete -F _dravelin_calc dravelin-calc
