# Runs the game in a 640 × 360 window for ten frames and checks the PNG it writes has that size.
file(REMOVE "${SHOT}")
execute_process(COMMAND ${ON_DISPLAY} "${GAME}" --window 640x360 --frames 10 --screenshot "${SHOT}"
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
if(NOT size STREQUAL "0000028000000168")
  message(FATAL_ERROR "the screenshot is not 640 x 360 (IHDR size ${size})")
endif()
