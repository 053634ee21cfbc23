# Helpers of the packaging checks (sourced).
app_id=org.ostrevan.Ostrevan

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# "WIDTHxHEIGHT" of a PNG, from its IHDR chunk (bytes 16 to 23, big-endian).
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# Runs an installed copy under PREFIX from a neutral folder, with a fresh player, and checks that it
# reads its own installed assets and draws the menu headless (the default start until a menu exists).
run_installed_game() {
  local prefix=$1 work=$2
  local game=$prefix/bin/ostrevan assets=$prefix/share/ostrevan/assets
  mkdir -p "$work/home"
  (
    cd "$work/home"
    export HOME=$work/home XDG_DATA_HOME=$work/home/data
    # Read whole before searching: grep -q stops at its match, and the game writing on into a closed pipe
    # fails the pipeline.
    help=$("$game" --help)
    grep -qxF "Assets: $assets" <<<"$help" || fail "the installed game does not read $assets"
    "$game" --headless --fast --start menu --frames 60 --screenshot "$work/menu.png" ||
      fail "the installed game exited with $?"
  )
  [ -f "$work/menu.png" ] || fail "no screenshot of the menu"
  [ "$(png_size "$work/menu.png")" = 1280x720 ] || fail "the screenshot is $(png_size "$work/menu.png")"
  # A blank frame packs into a few kilobytes; the menu's pictures into far more.
  if [ -f "$assets/Scenes/MainMenuScene.csb" ] && [ "$(stat -c %s "$work/menu.png")" -lt 20000 ]; then
    fail "the menu's screenshot is blank"
  fi
  echo "the installed game drew $work/menu.png"
}
