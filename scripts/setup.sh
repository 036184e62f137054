#!/usr/bin/env bash
# Installs, idempotently, every Debian package the project builds and tests with.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev nlohmann-json3-dev libsqlite3-dev sqlite3 libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  libbullet-dev librecast-dev libcli11-dev libfmt-dev
  # Decoding of downloaded promotion pictures.
  libpng-dev libjpeg-dev
  # Unicode normalization and case mapping for the localization tools.
  libicu-dev
  # Benchmarks only: the tween benchmark's peer, and the interpreter scripts/bench.sh reports with.
  libtweeny-dev python3
)

# `setup.sh fuzz` adds clang and its runtime libraries (libFuzzer, sanitizers) for scripts/fuzz.sh.
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
