#!/usr/bin/env bash
# Fails when a file includes a header of a library that its own library (or test program) does
# not link, or a Qt header of a module it does not link: every library exports the source root
# as its include path, so without this only a link error, if any, would say so.
#   scripts/check-layering.sh [source root] [Qt header folder]
# What links what is read from the CMakeLists.txt files: tess_library(name DEPS ...),
# tess_test(name [WIDGETS] DEPS ...) and the test stand-ins' target_link_libraries.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
qt="${2:-$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || qmake6 -query QT_INSTALL_HEADERS)}"
cd "$root"
[ -d "$qt/QtCore" ] || { echo "check-layering: no Qt headers in '$qt'" >&2; exit 2; }

declare -A deps folder # target -> what it links; target -> its folder
libraries=()           # the targets whose headers others include
args() { sed -n "s/^$1(\(.*\))\$/\1/p" "$2"; }
for f in */CMakeLists.txt */*/CMakeLists.txt; do
  d="$(dirname "$f")"
  case "$d" in build* | tests/*) ;; *)
    while read -r name rest; do
      deps[$name]="${rest#DEPS}"; folder[$name]="$d"; libraries+=("$name")
    done < <(args tess_library "$f") ;;
  esac
done
deps[tess_test_support]="$(sed -n 's/^target_link_libraries(tess_test_support PUBLIC \(.*\))$/\1/p' tests/support/CMakeLists.txt)"
folder[tess_test_support]=tests/support
libraries+=(tess_test_support)
for f in tests/*/CMakeLists.txt tests/windows/*/CMakeLists.txt; do
  while read -r name rest; do
    case "$rest" in WIDGETS*) rest="${rest#WIDGETS} tess_test_support Qt6::Test" ;; esac
    deps[$name]="${rest#*DEPS}"; folder[$name]="$(dirname "$f")"
  done < <(args tess_test "$f")
done

# Everything a target links, itself included, by name.
closure() {
  local seen=" $1 " todo="$1" t d
  while [ -n "$todo" ]; do
    set -- $todo; t="$1"; shift; todo="$*"
    for d in ${deps[$t]:-}; do
      case "$seen" in *" $d "*) ;; *) seen+="$d "; todo+=" $d" ;; esac
    done
  done
  echo "$seen"
}

# The library whose folder holds a header given as a path from the source root, if any: the
# longest folder that is a prefix of it. (Headers of the test folders are test helpers, for
# any test to include.)
owner() {
  local best="" t
  for t in "${libraries[@]}"; do
    case "$1" in "${folder[$t]}"/*)
      [ ${#folder[$t]} -gt ${#best} ] 2>/dev/null && best="${folder[$t]}" && owned="$t" ;;
    esac
  done
  [ -n "$best" ]
}

failed=0
fail() { echo "$1: $2"; failed=1; }
for t in "${!folder[@]}"; do
  links="$(closure "$t")"
  modules="QtCore"
  case "$links" in *" Qt6::Gui "*) modules+=" QtGui" ;; esac
  case "$links" in *" Qt6::Widgets "*) modules+=" QtGui QtWidgets" ;; esac
  case "$links" in *" Qt6::Test "*) modules+=" QtTest" ;; esac
  case "$links" in *" Qt6::Network "*) modules+=" QtNetwork" ;; esac
  for f in "${folder[$t]}"/*.cpp "${folder[$t]}"/*.h; do
    [ -f "$f" ] || continue
    while IFS= read -r line; do
      if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
        h="${BASH_REMATCH[1]}"
        if owner "$h"; then
          case "$links" in *" $owned "*) ;; *) fail "$f" "includes $h of $owned, which $t does not link" ;; esac
        elif [[ ${folder[$t]} != tests/* && $h == */* && ( -f $h ) ]]; then
          fail "$f" "includes $h, which is no part of a library"
        fi
      elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<((Qt[A-Za-z]*)/)?(Q[A-Za-z0-9_]*)(\.h)?\> ]]; then
        h="${BASH_REMATCH[3]}${BASH_REMATCH[4]}"
        from="${BASH_REMATCH[2]}"
        ok=0; found=""
        for m in QtCore QtGui QtWidgets QtTest QtConcurrent QtNetwork QtDBus QtOpenGL QtPrintSupport QtSql QtXml; do
          if [ -n "$from" ] && [ "$from" != "$m" ]; then continue; fi
          [ -e "$qt/$m/$h" ] || continue
          found="$m"
          case " $modules " in *" $m "*) ok=1 ;; esac
        done
        [ -z "$found" ] || [ $ok = 1 ] ||
          fail "$f" "includes <${from:+$from/}$h> of $found, which $t does not link"
      fi
    done < "$f"
  done
done
[ $failed = 0 ] && echo "layering: every include is of a library its file's library links"
exit $failed
