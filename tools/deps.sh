# Debian packages the project needs, and a routine that installs the missing
# ones. Sourced by test.sh and run.sh.

TESSELLON_PACKAGES=(
  cmake ninja-build g++ clang ccache mold pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libwxgtk3.2-dev libwxgtk-webview3.2-dev libgtk-3-dev
  libgif-dev libjpeg62-turbo-dev libpng-dev
  libcurl4-openssl-dev libglib2.0-dev libfreetype-dev libfontconfig-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth openbox libxml2-utils libx11-dev
  python3 python3-html5lib python3-tinycss2
  chromium
)

tessellon_install_packages() {
  local missing=()
  local pkg
  for pkg in "${TESSELLON_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}
