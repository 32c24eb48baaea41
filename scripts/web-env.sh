# Shared by the web scripts: where the sysroot lives and what emscripten needs to run here.
if [ -z "${PANTROVA_WEB_SYSROOT:-}" ]; then
  if [ -w /var/cache/pantrova-web ] || { [ ! -e /var/cache/pantrova-web ] && [ -w /var/cache ]; }; then
    PANTROVA_WEB_SYSROOT=/var/cache/pantrova-web
  else
    PANTROVA_WEB_SYSROOT="${XDG_CACHE_HOME:-$HOME/.cache}/pantrova-web"
  fi
fi
export PANTROVA_WEB_SYSROOT
# Debian's emcc finds its JavaScript modules there, whichever node runs it (set before the
# package is installed, too).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
