#!/bin/sh
# Runs scripts/install-deps.sh against stand-in commands (dpkg-query, id,
# sudo, apt-get) on a PATH of its own, for each kind of user it meets:
# root, a user with a working sudo, one whose sudo refuses, one without
# sudo. Checks its exit status, what it asks apt-get to do, and the advice
# it prints when it cannot install.
#
#   install-deps-test.sh SOURCE_DIR
set -u
script="$1/scripts/install-deps.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-deps-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# The game's set with g++ and libsdl2-dev missing.
installed="cmake make pkg-config libcairo2-dev fonts-dejavu-core nlohmann-json3-dev
           libgtest-dev libgmock-dev libbenchmark-dev"
missing="g++ libsdl2-dev"
install_args="install -y --no-install-recommends $missing"
advice="  apt-get update && apt-get $install_args"

make_bin() {  # make_bin FOLDER SUDO(none|works|refuses)
  mkdir -p "$1"
  for tool in grep env cat; do ln -s "$(command -v "$tool")" "$1/$tool"; done
  cat > "$1/dpkg-query" << 'STUB'
#!/bin/sh
# Called as: dpkg-query -W -f=FORMAT PACKAGE
for name in $STUB_INSTALLED; do
  [ "$name" = "$3" ] && { echo "install ok installed"; exit 0; }
done
exit 1
STUB
  printf '#!/bin/sh\necho "$STUB_UID"\n' > "$1/id"
  printf '#!/bin/sh\necho "apt-get $*" >> "$STUB_LOG"\n' > "$1/apt-get"
  case "$2" in
    works) printf '#!/bin/sh\n[ "$1" = -v ] && exit 0\necho "sudo" >> "$STUB_LOG"\nexec "$@"\n' ;;
    refuses) printf '#!/bin/sh\necho "Sorry, user may not run sudo." >&2\nexit 1\n' ;;
    none) printf '' ;;
  esac > "$1/sudo.stub"
  [ -s "$1/sudo.stub" ] && mv "$1/sudo.stub" "$1/sudo" || rm "$1/sudo.stub"
  chmod +x "$1"/*
}

# check NAME UID SUDO INSTALLED SET STATUS APT_LOG ADVICE
check() {
  dir="$work/$1"
  make_bin "$dir/bin" "$3"
  : > "$dir/apt.log"
  STUB_UID=$2 STUB_INSTALLED=$4 STUB_LOG="$dir/apt.log" PATH="$dir/bin" \
    /bin/sh "$script" "$5" > "$dir/out" 2> "$dir/err" < /dev/null
  status=$?
  problems=""
  [ "$status" -eq "$6" ] || problems="$problems status $status, not $6;"
  [ "$(cat "$dir/apt.log")" = "$7" ] || problems="$problems apt-get calls: $(cat "$dir/apt.log");"
  if [ -n "$8" ]; then
    grep -qxF -- "$8" "$dir/err" || problems="$problems no line '$8' in: $(cat "$dir/err");"
  elif [ "$6" -ne 2 ] && [ -s "$dir/err" ]; then
    problems="$problems unexpected stderr: $(cat "$dir/err");"
  fi
  if [ -n "$problems" ]; then
    echo "FAILED $1:$problems"
    failures=$((failures + 1))
  else
    echo "ok $1"
  fi
}

sudo_log=$(printf 'sudo\napt-get update\nsudo\napt-get %s' "$install_args")
root_log=$(printf 'apt-get update\napt-get %s' "$install_args")
everything="$installed $missing"

check root 0 none "$installed" game 0 "$root_log" ""
check user-with-sudo 1000 works "$installed" game 0 "$sudo_log" ""
check user-sudo-refuses 1000 refuses "$installed" game 3 "" "$advice"
check user-without-sudo 1000 none "$installed" game 3 "" "$advice"
check nothing-missing 1000 none "$everything" game 0 "" ""
check unknown-set 0 none "$everything" tools 2 "" ""

[ "$failures" -eq 0 ]
