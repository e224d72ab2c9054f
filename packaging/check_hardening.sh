#!/usr/bin/env bash
# Runs hardening-check on each ELF file given and fails unless every answer is yes, or is one of the
# answers README.md's hardening table explains:
#   Fortify Source functions: only unprotected memcpy, memmove, memset and read, whose destinations
#     are buffers the compiler cannot size, so no call becomes its checked form (or no such call at all);
#   Stack clash protection: unknown, as this hardening-check does not recognise gcc 12's probe loop;
#   Control flow integrity: no, as Debian 12's C start-up files carry no IBT/SHSTK marking.
# Usage: check_hardening.sh ELF...
set -uo pipefail
[ $# -gt 0 ] || { echo "check_hardening: no ELF file given"; exit 1; }
status=0
for file in "$@"; do
  report=$(hardening-check --verbose "$file" 2>&1)
  printf '%s\n' "$report"
  while IFS= read -r line; do
    case $line in
      "$file:" | $'\t'"protected: "*) ;;
      " Position Independent Executable: yes" | " Position Independent Executable: no, regular shared library (ignored)") ;;
      " Stack protected: yes" | " Read-only relocations: yes" | " Immediate binding: yes") ;;
      " Fortify Source functions: yes"* | " Fortify Source functions: no, only unprotected functions found!") ;;
      " Fortify Source functions: unknown, no protectable libc functions used") ;;
      $'\t'"unprotected: "*)
        case ${line#*: } in memcpy | memmove | memset | read) ;;
          *) echo "check_hardening: $file: an unprotected ${line#*: } beyond those README.md explains"; status=1 ;;
        esac ;;
      " Stack clash protection: yes" | " Stack clash protection: unknown, no -fstack-clash-protection instructions found") ;;
      " Control flow integrity: yes" | " Control flow integrity: no, not found!") ;;
      *) echo "check_hardening: $file: \"${line# }\" is not an answer README.md explains"; status=1 ;;
    esac
  done <<<"$report"
done
[ $status -eq 0 ] && echo "check_hardening: $# ELF files, hardened as README.md says"
exit $status
