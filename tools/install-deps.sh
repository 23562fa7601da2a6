#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format
  libsqlitecpp-dev libsqlite3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libxml2-dev libxslt1-dev libxml2-utils libicu-dev libcairo2-dev
  qt6-base-dev libcli11-dev
  fontconfig fonts-dejavu-core fonts-urw-base35 poppler-utils
  clang libclang-rt-14-dev
  desktop-file-utils shared-mime-info libglib2.0-bin sqlite3 file dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
