# Runs the game with ARGS (a ;-list) plus "--screenshot SHOT", optionally on a display (ON_DISPLAY),
# and checks that it succeeds and writes a PNG of WIDTH × HEIGHT pixels. Each run has a data directory
# of its own: one game at a time may use a data directory, and tests run side by side.
file(REMOVE "${SHOT}")
file(REMOVE_RECURSE "${SHOT}.data")
execute_process(COMMAND ${ON_DISPLAY} "${GAME}" ${ARGS} --screenshot "${SHOT}" --data-dir "${SHOT}.data"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game exited with ${status}")
endif()
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "no screenshot at ${SHOT}")
endif()
# The PNG header's IHDR chunk holds the width and height as 32-bit big-endian numbers at bytes 16–23.
file(READ "${SHOT}" header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 size)
string(SUBSTRING "${size}" 0 8 widthHex)
string(SUBSTRING "${size}" 8 8 heightHex)
math(EXPR width "0x${widthHex}")
math(EXPR height "0x${heightHex}")
if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
  message(FATAL_ERROR "the screenshot is ${width} x ${height}, not ${WIDTH} x ${HEIGHT}")
endif()
